// The projected-area chapter: per direction a heading, the elevation figure
// (or its space) and the Article 46 formula lines.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// figureFlag 0 (no figure) or negative (the figure with its FL + 1.35 m
// lines); a negative start page opens a job of its own. The page count, 0
// when the job cannot be opened.
int16_t MitukePrint(int16_t figureFlag, intptr_t window, int16_t startPage,
                    const std::string& title);
// Ends the page when 100 mm no longer fit below the current line, else
// moves 10 mm down; the current y.
float PrintGapCheck();

}  // namespace zel
