/*
 * Splits Java source into words, symbols and literals, working on the raw bytes. Decode reads one
 * character at a time, resolving backslash-u escapes and tracking the parity of raw backslash
 * runs; current_ holds the decoded character, Advance moves on and Peek looks ahead without
 * moving. Read skips white space and comments and passes over literals and numbers, giving only
 * their kind. For words it keeps the text as UTF-8, dropping ignorable characters and reading
 * bytes that are not UTF-8 as Latin-1. SkipBrackets uses Read without text to pass over a
 * bracketed group.
 */
#include "JavaLexer.h"

namespace tovik {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsAsciiLetterOrDigit(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Encodes one code point in one to four bytes by its size; 0xE9 gives 0xC3 0xA9.
void AppendUtf8(std::string& text, unsigned code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Bytes that are no UTF-8 are read as Latin-1, the other encoding a source may have, so the report
// is UTF-8 throughout; the control characters of Latin-1 are ignorable in a name.
void AppendLatin1(std::string& text, const std::string& bytes) {
  // A lone 0xE9 byte becomes C3 A9; bytes 0x80 to 0x9F are dropped.
  for (const char byte : bytes)
    if (static_cast<unsigned char>(byte) >= 0xA0) AppendUtf8(text, static_cast<unsigned char>(byte));
}

}  // namespace

bool IsIdentifierIgnorable(unsigned code) {
  // Control characters other than white space, and the format characters.
  static const unsigned kFormat[][2] = {
      {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C}, {0x06DD, 0x06DD}, {0x070F, 0x070F},
      {0x08E2, 0x08E2}, {0x180E, 0x180E}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064},
      {0x2066, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
      {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}};
  // Tab through carriage return and 0x1C to 0x1F are not ignorable; no listed format range starts
  // below 0xAD, so lower codes stop here.
  if (code <= 0x08 || (code >= 0x0E && code <= 0x1B) || (code >= 0x7F && code <= 0x9F)) return true;
  if (code < 0xAD) return false;
  for (const auto& range : kFormat)
    if (code >= range[0] && code <= range[1]) return true;
  return false;
}

// The first character is decoded at once so Current works before any Advance.
TJavaLexer::TJavaLexer(std::string_view source) : source_(source) { current_ = Decode(0, false); }

TJavaLexer::TChar TJavaLexer::Decode(size_t at, bool oddBackslashes) const {
  TChar decoded;
  // Past the end only next is set.
  if (at >= source_.size()) {
    decoded.next = at;
    return decoded;
  }
  const auto byte = static_cast<unsigned char>(source_[at]);
  decoded.code = byte;
  decoded.next = at + 1;
  if (byte != '\\') return decoded;
  // A backslash after an odd run of raw backslashes is escaped itself and starts no Unicode escape.
  if (!oddBackslashes && at + 1 < source_.size() && source_[at + 1] == 'u') {
    size_t digits = at + 1;
    while (digits < source_.size() && source_[digits] == 'u') ++digits;
    if (digits + 4 <= source_.size()) {
      int value = 0;
      bool valid = true;
      for (size_t i = digits; i < digits + 4 && valid; ++i) {
        const int digit = HexValue(source_[i]);
        valid = digit >= 0;
        value = value * 16 + digit;
      }
      if (valid) {
        decoded.code = value;
        decoded.next = digits + 4;
        decoded.escaped = true;
        return decoded;
      }
    }
  }
  // A raw backslash flips the parity: with two backslashes before "u0041", the second follows an
  // odd run, so no escape starts and "u0041" stays text.
  decoded.oddBackslashes = !oddBackslashes;
  return decoded;
}

// Decodes forward from the current character, carrying the backslash parity as Advance would;
// Peek(0) is the current character, and it stops at the end.
int TJavaLexer::Peek(int ahead) const {
  TChar c = current_;
  for (int i = 0; i < ahead && c.code >= 0; ++i) c = Decode(c.next, c.oddBackslashes);
  return c.code;
}

void TJavaLexer::Advance() {
  if (current_.code >= 0) current_ = Decode(current_.next, current_.oddBackslashes);
}

bool TJavaLexer::AtWordCharacter() const {
  const int c = Current();
  return IsAsciiLetterOrDigit(c) || c == '_' || c == '$' || c >= 0x80;
}

// Besides the white space of the language, control characters outside words are passed over: the
// compiler refuses them, and they have nothing to declare.
bool TJavaLexer::AtWhiteSpace() const {
  const int c = Current();
  return c == ' ' || (c >= 0 && c < 0x20) || c == 0x7F;
}

TToken TJavaLexer::Next() {
  TToken token;
  token.kind = Read(token.text, true);
  return token;
}

// Reads tokens without text until depth more closers than openers are seen, counting all three
// bracket kinds together: called with 1 after "(", "a[i])" goes 2, 1, 0 and stops after the ")".
// The end of input also stops it.
void TJavaLexer::SkipBrackets(int depth) {
  std::string text;
  while (depth > 0) {
    const TTokenKind kind = Read(text, false);
    if (kind == TTokenKind::End) return;
    if (kind != TTokenKind::Symbol) continue;
    if (text == "(" || text == "[" || text == "{") ++depth;
    else if (text == ")" || text == "]" || text == "}") --depth;
  }
}

// Loops only over white space, comments and words made of ignorable characters alone; literals
// return with empty text.
TTokenKind TJavaLexer::Read(std::string& text, bool keepText) {
  for (;;) {
    text.clear();
    const int c = Current();
    if (c < 0) return TTokenKind::End;
    if (AtWhiteSpace()) {
      Advance();
    } else if (c == '/' && Peek(1) == '/') {
      SkipLineComment();
    } else if (c == '/' && Peek(1) == '*') {
      SkipBlockComment();
    } else if (c == '"' && Peek(1) == '"' && Peek(2) == '"') {
      SkipTextBlock();
      return TTokenKind::Literal;
    } else if (c == '"' || c == '\'') {
      SkipQuoted(c);
      return TTokenKind::Literal;
    } else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
      SkipNumber();
      return TTokenKind::Literal;
    } else if (AtWordCharacter()) {
      ReadWord(text, keepText);
      // A word of nothing but ignorable characters is none.
      if (!keepText || !text.empty()) return TTokenKind::Word;
    } else {
      text += static_cast<char>(c);
      Advance();
      const int next = Current();
      // Only "->", "::" and "..." are joined; every other symbol is one character, so ">>" comes
      // as two ">".
      if ((c == '-' && next == '>') || (c == ':' && next == ':')) {
        text += static_cast<char>(next);
        Advance();
      } else if (c == '.' && next == '.' && Peek(1) == '.') {
        text += "..";
        Advance();
        Advance();
      }
      return TTokenKind::Symbol;
    }
  }
}

void TJavaLexer::SkipLineComment() {
  while (Current() >= 0 && Current() != '\n' && Current() != '\r') Advance();
}

void TJavaLexer::SkipBlockComment() {
  Advance();
  Advance();
  while (Current() >= 0) {
    if (Current() == '*' && Peek(1) == '/') {
      Advance();
      Advance();
      return;
    }
    Advance();
  }
}

// Stops after the matching quote or at a line end, leaving the newline; a backslash skips the next
// character so an escaped quote does not close, but a quote written as a Unicode escape does,
// since escapes are decoded first.
void TJavaLexer::SkipQuoted(int quote) {
  Advance();
  while (Current() >= 0 && Current() != '\n' && Current() != '\r') {
    const int c = Current();
    Advance();
    if (c == quote) return;
    if (c == '\\') Advance();
  }
}

// A backslash skips one character, so an escaped quote inside does not end the block; an unclosed
// block runs to the end.
void TJavaLexer::SkipTextBlock() {
  for (int i = 0; i < 3; ++i) Advance();
  while (Current() >= 0) {
    if (Current() == '"' && Peek(1) == '"' && Peek(2) == '"') {
      for (int i = 0; i < 3; ++i) Advance();
      return;
    }
    if (Current() == '\\') Advance();
    Advance();
  }
}

// Letters, digits, "_" and "." form one number, covering suffixes and hex digits; a sign is taken
// only right after an exponent letter, so "1e-5" and "0x1p-3" are whole, but in hex "E" is a digit
// and "0x1E-3" stops before "-".
void TJavaLexer::SkipNumber() {
  const bool hex = Current() == '0' && (Peek(1) == 'x' || Peek(1) == 'X');
  while (IsAsciiLetterOrDigit(Current()) || Current() == '_' || Current() == '.') {
    const int c = Current();
    Advance();
    const bool exponent = c == 'p' || c == 'P' || (!hex && (c == 'e' || c == 'E'));
    if (exponent && (Current() == '+' || Current() == '-')) Advance();
  }
}

// Returns one code point, with its raw bytes in bytes; escaped input leaves bytes empty. Escapes
// D83D then DE00 give 0x1F600. A raw lead byte sets the length, so C3 A9 gives 0xE9; a stray
// continuation byte or a bad follower sets valid false, keeping the bytes read so far and leaving
// the bad follower current.
unsigned TJavaLexer::ReadCodePoint(std::string& bytes, bool& valid) {
  bytes.clear();
  valid = true;
  const TChar first = current_;
  Advance();
  const auto code = static_cast<unsigned>(first.code);
  if (first.escaped) {
    if (code >= 0xD800 && code <= 0xDBFF && current_.escaped && current_.code >= 0xDC00 && current_.code <= 0xDFFF) {
      const auto low = static_cast<unsigned>(current_.code);
      Advance();
      return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    return code;
  }
  bytes += static_cast<char>(code);
  if (code < 0x80) return code;
  const int length = code >= 0xF0 && code < 0xF8 ? 4 : code >= 0xE0 ? 3 : code >= 0xC0 ? 2 : 1;
  valid = length > 1;
  // The lead byte keeps 5, 4 or 3 low bits for lengths 2, 3 or 4.
  unsigned value = code & (0x3F >> (length - 1));
  for (int i = 1; i < length && valid; ++i) {
    valid = !current_.escaped && Current() >= 0x80 && Current() <= 0xBF;
    if (!valid) break;
    value = (value << 6) | (static_cast<unsigned>(Current()) & 0x3F);
    bytes += static_cast<char>(Current());
    Advance();
  }
  return value;
}

void TJavaLexer::ReadWord(std::string& text, bool keepText) {
  std::string bytes;
  while (Current() >= 0 && (AtWordCharacter() || IsIdentifierIgnorable(static_cast<unsigned>(Current())))) {
    if (!keepText || (!current_.escaped && Current() < 0x80)) {
      if (keepText && !IsIdentifierIgnorable(static_cast<unsigned>(Current()))) text += static_cast<char>(Current());
      Advance();
      continue;
    }
    bool valid = true;
    const unsigned code = ReadCodePoint(bytes, valid);
    if (!valid) AppendLatin1(text, bytes);
    else if (IsIdentifierIgnorable(code)) continue;
    else if (bytes.empty()) AppendUtf8(text, code);  // a Unicode escape
    else text += bytes;
  }
}

}  // namespace tovik
