// What the material database editor does without a window: the registered
// database list in the settings store, the grids' rows as read from and
// committed into a database object, the deflection limits, the memo and
// note conversions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/undo_list.h"

namespace zel {

class VQdatabase;
class FinishList;

// CR LF, LF or CR → the line-break mark (kLineBreakMark).
std::string MemoToStore(const std::string& text);
// The mark → lineBreak.
std::string MemoFromStore(const std::string& text, const std::string& lineBreak = "\n");

// Every line (split at CR LF or LF) that holds the separator is rebuilt as
// the part before it, right-trimmed and padded to `width` bytes, followed by
// the rest from the separator on; other lines are kept. Joined with lineBreak.
std::string AlignNoteColumns(const std::string& text, const std::string& separator, int width,
                             const std::string& lineBreak = "\r\n");

// --- registered databases (settings section "DATABASE") ----------------------
struct RegisteredDatabase {
    std::string file;
    std::string memo;  // as stored: line breaks as the mark
};
// The stored rows with full paths (the store writes paths below the program
// folder as "../"); the sample database alone when nothing is stored.
std::vector<RegisteredDatabase> RegisteredListLoad();
// Replaces the section by the rows with a file; tells the user and returns
// how many were stored.
int RegisteredListStore(const std::vector<RegisteredDatabase>& rows);

// --- grids ---------------------------------------------------------------------
// Grid numbers: 1 species, 2 finish, 3 live loads, 4 soil, 5 concrete, 6 bars,
// 7 footing bars, 8 beam bars, 9 panel nails, 10 joist ends, 11 corner braces.
int GridOfTab(int tab);  // 0 for a tab without a grid
int TabOfGrid(int grid);
// Columns after No. that 変更 writes.
int GridColumnCount(int grid);
// The rows of a grid (column 0 the row number) from the database.
ListRows TabGridRows(VQdatabase& db, int grid);
// Commits the rows into the list of the grid (not the finish grid); rows the
// list refuses are dropped. An empty grid empties the list.
void GridCommit(VQdatabase& db, int grid, const ListRows& rows);

// Finish kinds 1 roof .. 6 ceiling.
FinishList* FinishListOf(VQdatabase& db, int16_t kind);
// Fields a grid row of the kind shows and edits: 7, 4 for walls, 1 for ceilings.
int FinishFieldCount(int16_t kind);
// Fields of the kind's record, which a grid row carries whole (the ones not
// shown in hidden columns): 7, 5 for walls, 3 for ceilings.
int FinishRecordFieldCount(int16_t kind);
// The rows of the kind, at least one (an empty row 1 for an empty list).
ListRows FinishGridRows(VQdatabase& db, int16_t kind);
// The list texts of the grid rows, every field of the record: the hidden
// fields keep what the row held (a new wall gets kind 0).
std::vector<std::string> FinishRowTexts(int16_t kind, const ListRows& rows);
// The grid rows as list texts replace the list of the kind.
void FinishCommit(VQdatabase& db, int16_t kind, const ListRows& rows);

// The twelve limits from their boxes as 16-bit integers; false (nothing set)
// when a box holds no number or one out of range.
bool DeflectionCommit(VQdatabase& db, const std::array<std::string, 12>& boxes);

// A row's columns 1..k joined by ",".
std::string JoinColumns(const std::vector<std::string>& row, size_t k);

}  // namespace zel
