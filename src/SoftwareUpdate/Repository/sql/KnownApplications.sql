-- The applications this program can update, so that the first check asks the service about them;
-- the service's answer replaces the names.
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (1, 'GeoData', X'740D91F8193D4A4BBED91EC14D34C1C5', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (2, 'YQ', X'386F740A77D142B883766E72BDCD5151', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (3, 'YQ', X'DE7B469386D8495EA9004C90EFA3CB48', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (4, 'GNSS Firmware', X'081146D4C3044A0AB3B249FC79C212B8', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (5, 'GNSS Firmware', X'59B4146F6E044B0ABA5505261BB335EE', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (6, 'Power Board Firmware', X'86F0E2A27AAE4228966E756683F43428', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (7, 'Power Board Firmware', X'0459280653C54C138CF90CA5EABF8632', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (8, 'Comm. Board Firmware', X'6C466476B6AE452BAFA406AADF70962E', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (9, 'UHF Modem Firmware', X'3985D0B20C2E4A37BDD6E61F99ECCC39', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (10, 'Windows CE', X'D4A679A0F5C142CB9504F8224F304CED', 0);
INSERT INTO [Application] ([ID], [Name], [UUID], [ModificationTs]) VALUES (11, 'Windows CE', X'BB8C2F46A44D40A08CF38CD802436C45', 0);
