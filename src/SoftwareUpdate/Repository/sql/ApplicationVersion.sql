INSERT INTO [Version] ([ID], [Version], [ModificationTs]) VALUES (1, 9, 0);
