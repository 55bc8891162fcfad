#pragma once
// What a cell of the escape board is. No cell has 0.
enum CellType : int {
    Type_start = 1,
    Type_end = 2,     // the exit
    Type_null = 3,    // not part of the puzzle
    Type_canUse = 4,  // a highlighted cell to visit
};
