#pragma once
// The record one detector fills while it recognises one message: format, id, talker, the source
// (the name of the data-stream parser) and the error codes of the attempt. The parser clears it
// before every attempt and the sink builds the message object from it.

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

class ParsedMessageInfo {
 public:
  ParsedMessageInfo() = default;
  virtual ~ParsedMessageInfo() = default;

  ParsedMessageInfo(const ParsedMessageInfo&) = delete;
  ParsedMessageInfo& operator=(const ParsedMessageInfo&) = delete;

  int AddRef() { return ++references_; }
  int Release();

  void Clear();

  void SetStatus(int status) { status_ = status; }
  int GetStatus() const { return status_; }
  void SetSource(const char* text) { source_ = text ? text : ""; }
  const char* GetSource() const { return source_.c_str(); }
  void SetFormat(const char* text) { format_ = text ? text : ""; }
  void SetFormat(const std::string& text) { format_ = text; }
  const char* GetFormat() const { return format_.c_str(); }
  void SetId(const char* text) { id_ = text ? text : ""; }
  void SetId(const std::string& text) { id_ = text; }
  void SetId(std::string_view text) { id_.assign(text.data(), text.size()); }
  const char* GetId() const { return id_.c_str(); }
  void SetTalker(const char* text) { talker_ = text ? text : ""; }
  void SetTalker(const std::string& text) { talker_ = text; }
  void SetTalker(std::string_view text) { talker_.assign(text.data(), text.size()); }
  const char* GetTalker() const { return talker_.c_str(); }

  void AddError(int code) { errors_.push_back(code); }
  int GetErrorCount() const { return static_cast<int>(errors_.size()); }
  // 0 for an index outside 0 to count - 1.
  int GetError(int index) const;
  const std::vector<int>& GetErrors() const { return errors_; }

  friend void intrusive_ptr_add_ref(ParsedMessageInfo* p) { p->AddRef(); }
  friend void intrusive_ptr_release(ParsedMessageInfo* p) { p->Release(); }

 private:
  int status_ = 1;
  std::string source_;
  std::string format_;
  std::string id_;
  std::string talker_;
  std::vector<int> errors_;
  std::atomic<int> references_{0};
};
