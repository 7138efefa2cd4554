// The error history as a text file: a frame, the information panel as
// "title: value" lines, the list with a header of letter marks sized to the
// longest cell of each column, the rows unpadded, and a legend naming the
// columns. UTF-8 with a byte-order mark; every line ends with a line feed.
#pragma once

#include "listup/ListUpTable.h"

#include <string>
#include <utility>
#include <vector>

struct TErrorLogTextParts {
    std::string open;          // put before a title
    std::string close;         // put after a title
    std::string infoTitle;     // the information panel's title
    // Title and value of each information line, in order (the file path first,
    // only after an open).
    std::vector<std::pair<std::string, std::string>> info;
    std::string listTitle;     // the list's title
    std::vector<std::string> columns;  // the six column captions, row number first
    std::string legendTitle;
    std::string legendSeparator;  // between a letter mark and its caption
};

// The width of each of the five cell columns: its longest cell in characters,
// at least 3.
std::vector<size_t> ErrorLogColumnWidths(const TListUpTable& table);

// The whole file, the rows in the order given (row indexes of table).
std::string BuildErrorLogText(const TErrorLogTextParts& parts, const TListUpTable& table,
                              const std::vector<size_t>& order);
