#pragma once
// The client of the software-update web service as the module manager holds it. It keeps no
// state: the update requests build their own proxy for each call (UpdateServiceCommands), so
// making and dropping the client does nothing.

class UpdateServiceClient {
 public:
  UpdateServiceClient();
  ~UpdateServiceClient();
  UpdateServiceClient(const UpdateServiceClient&) = delete;
  UpdateServiceClient& operator=(const UpdateServiceClient&) = delete;
};
