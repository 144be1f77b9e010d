#pragma once
// Statement texts of the stores, joined from fixed fragments with one blank between neighbours.
// Each text has a capacity (in bytes, terminator included) that bounds what a statement may grow to.

#include <cstddef>
#include <initializer_list>
#include <string>

namespace MapsDb {

// 0; 13 no fragments or a zero capacity; 14 the text with its terminator exceeds the capacity.
int JoinSql(std::string& out, std::size_t capacity, std::initializer_list<const char*> fragments);

// Statement modes of BuildInsertStatement.
constexpr int kInsertPlain = 1;
constexpr int kInsertReplace = 2;

// "INSERT INTO <table> VALUES (?1,...,?count)" (REPLACE for modes 2 and 3).
// 0; 13 no table or count outside 1 to 99; 24 another mode; 14 exceeds the capacity.
int BuildInsertStatement(std::string& out, std::size_t capacity, const char* table, int count, int mode);

// Two texts compared over at most n characters, bytes taken as signed characters: 0 equal up to
// and including their ends; 7 a sorts before b; 8 after; 13 n characters equal and no end came.
int CompareTextA(const char* a, const char* b, std::size_t n);

}  // namespace MapsDb
