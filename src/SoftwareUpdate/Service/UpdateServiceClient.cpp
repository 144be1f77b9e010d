/*
 * Defines the constructor and the destructor out of line, both defaulted.
 */
#include "SoftwareUpdate/Service/UpdateServiceClient.h"

UpdateServiceClient::UpdateServiceClient() = default;

UpdateServiceClient::~UpdateServiceClient() = default;
