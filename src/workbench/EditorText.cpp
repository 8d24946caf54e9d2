/*
 * Implements the editor's plain-text rules as free functions over std::string lines: Tab width,
 * Backspace re-indent, the keyword under the caret, the design-link folder check and the file and
 * line of a compiler message. Every indent width comes from designer::GetIndentWidth, and columns
 * are converted to 0-based offsets by subtracting 1 and then clamped to the line.
 */
#include "workbench/EditorText.h"

#include <algorithm>

#include "designer/Lib.h"
#include "platform/SysUtils.h"

namespace workbench {

namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// A character that is an identifier by itself: a letter or an underscore, not a digit.
bool IsIdentChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

std::string Leading(const std::string& line) { return line.substr(0, designer::GetIndentWidth(line)); }

}  // namespace

bool BlankBeforeColumn(const std::string& line, int column) {
  // Column 1 or less leaves nothing before the caret, so the empty range gives true. A column past
  // the end is cut to the line's length.
  size_t before = std::min(line.size(), static_cast<size_t>(std::max(0, column - 1)));
  return std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(before), IsBlankOrTab);
}

int TabBlankCount(int tabSize, bool smartTab, int caretLine, int caretColumn, const std::string& caretText,
                  const std::string& lineAbove) {
  if (!smartTab || caretLine <= 0) return tabSize;
  int above = designer::GetIndentWidth(lineAbove);
  // With an indent of 8 above, caret column 3 and only blanks before it, this gives 8 - 3 + 1 = 6
  // blanks, so the caret lands at column 9.
  if (BlankBeforeColumn(caretText, caretColumn) && above >= caretColumn) return above - caretColumn + 1;
  return tabSize;
}

bool BackIndentApplies(const std::string& line, int column) {
  size_t at = static_cast<size_t>(std::max(0, column - 1));
  // A caret past the last character counts as being at the line's end.
  if (at >= line.size()) return true;
  if (!IsBlankOrTab(line[at])) return true;
  return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(), IsBlankOrTab);
}

std::string BackIndentedLine(const platform::TStringList& lines, int caretLine, int caretColumn) {
  std::string indent;
  // The scan starts at the line above and goes upward. With caretLine 0 nothing is scanned and the
  // indent stays empty; lines[caretLine] must exist.
  for (int i = caretLine - 1; i >= 0; --i) {
    if (designer::GetIndentWidth(lines[i]) < caretColumn) {
      indent = Leading(lines[i]);
      break;
    }
  }
  const std::string& line = lines[caretLine];
  return indent + line.substr(static_cast<size_t>(designer::GetIndentWidth(line)));
}

std::string KeywordAtColumn(const std::string& line, int column) {
  // The caret may sit one past the last character. For "foo_bar x" at column 4 the scan runs left
  // to 0 and right to 7, giving "foo_bar". Digits end a word.
  int caret = std::clamp(column - 1, 0, static_cast<int>(line.size()));
  int first = caret;
  while (first > 0 && IsIdentChar(line[static_cast<size_t>(first - 1)])) --first;
  int last = caret;
  while (last < static_cast<int>(line.size()) && IsIdentChar(line[static_cast<size_t>(last)])) ++last;
  return line.substr(static_cast<size_t>(first), static_cast<size_t>(last - first));
}

bool IsLinkBesideSource(const std::string& linkName) { return linkName.find_first_of("/\\") == std::string::npos; }

TErrorPlace ErrorPlaceOfMessages(const std::vector<std::string>& messages, int index) {
  // An index past the end starts from the last message; an empty list skips the loop and gives
  // line -1.
  for (int i = std::min(index, static_cast<int>(messages.size()) - 1); i >= 0; --i) {
    std::string word = designer::GetFirstWord(messages[static_cast<size_t>(i)]);
    if (word.find(".java") == std::string::npos) continue;
    size_t colon = word.find(':');
    // The first ".java" word without a colon ends the search; messages further up are not tried.
    if (colon == std::string::npos) return {};
    std::string number = word.substr(colon + 1);
    // "27:" becomes "27".
    if (!number.empty()) number.pop_back();
    int line = 0;
    if (!platform::TryStrToInt(number, line)) return {};
    return {word.substr(0, colon), line};
  }
  return {};
}

}  // namespace workbench
