/*
 * Makes each operation of the result storage interface throw std::runtime_error, so a derived
 * class overrides just those its query needs. CountAllResult does so for a single 64-bit count: a
 * value that arrives through another setter, or as NULL, ends in the exception.
 */
#include "Orm/Storage/StubForResultStorage.h"

#include "Orm/Core/FieldType.h"

#include <stdexcept>

namespace Mapper {

namespace {
// Being noreturn, it lets the int members below end without a return statement.
[[noreturn]] void NotImplemented() { throw std::runtime_error("StubForResultStorage has not impl"); }
}  // namespace

int StubForResultStorage::GetFieldCount() { NotImplemented(); }
int StubForResultStorage::GetFieldType(const std::string&) { NotImplemented(); }
void StubForResultStorage::BeginRow() { NotImplemented(); }
void StubForResultStorage::SetInt(const std::string&, std::int32_t) { NotImplemented(); }
void StubForResultStorage::SetInt64(const std::string&, std::int64_t) { NotImplemented(); }
void StubForResultStorage::SetDouble(const std::string&, double) { NotImplemented(); }
void StubForResultStorage::SetText1(const std::string&, const char*, int) { NotImplemented(); }
void StubForResultStorage::SetText2(const std::string&, const char*, int) { NotImplemented(); }
void StubForResultStorage::SetText16(const std::string&, const char*, int) { NotImplemented(); }
void StubForResultStorage::SetUuid(const std::string&, const boost::uuids::uuid&) { NotImplemented(); }
void StubForResultStorage::SetDateTime(const std::string&, const uorm::TDateTime&) { NotImplemented(); }
void StubForResultStorage::SetNull(const std::string&) { NotImplemented(); }
void StubForResultStorage::SetBlob(const std::string&, const unsigned char*, int) { NotImplemented(); }

}  // namespace Mapper

// The name is ignored, so the count column may be called anything; Int64 matches SetInt64, the one
// setter CountAllResult overrides.
int CountAllResult::GetFieldType(const std::string&) { return uorm::FieldType::Int64; }
