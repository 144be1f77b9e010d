-- The help-desk message database as it ships beside the program; the build turns this text into
-- the template file "HelpDesk.db3".
PRAGMA encoding = 'UTF-16le';
CREATE TABLE HelpDeskMessage (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ConversationID TEXT,
  MessageID TEXT,
  CreateTs TEXT,
  Type TEXT,
  Text TEXT,
  IsRead TEXT,
  UserID TEXT,
  UserFirstName TEXT,
  UserLastName TEXT
);
CREATE INDEX HelpDeskMessageByMessageID ON HelpDeskMessage(MessageID);
CREATE TABLE Version (version INTEGER);
INSERT INTO Version(version) VALUES (2);
-- The row the emptying of the table rewrites exists from the start.
INSERT INTO sqlite_sequence(name, seq) VALUES ('HelpDeskMessage', 0);
