#pragma once
// Where the recording screens find the program's recording FTP pusher without knowing who owns it.
// The owner (the application registry) installs the way to reach it at start-up; without one, and
// once the pusher has gone, the getter answers null.

namespace YQService {

class FtpPusher;

using FtpPusherSource = FtpPusher* (*)();

// Any thread; a null source uninstalls.
void InstallFtpPusher(FtpPusherSource source);

FtpPusher* GetFtpPusher();

}  // namespace YQService
