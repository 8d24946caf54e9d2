#pragma once
// JavaLexer: the tokens of a Java source as the compiler reads them, one at a time, straight from
// the source's bytes. Unicode escapes (\uXXXX) are translated wherever they stand; comments are
// skipped; a string, character or number literal and a text block each give one Literal token and
// keep no text. A word keeps its name in UTF-8 (bytes that are no UTF-8 read as Latin-1) with the
// characters an identifier ignores (control characters, format characters) left out, so no such
// byte ever leaves the lexer.
#include <string>
#include <string_view>

namespace tovik {

enum class TTokenKind { End, Word, Symbol, Literal };

struct TToken {
  TTokenKind kind = TTokenKind::End;
  std::string text;  // a word's name or a symbol ("{", "...", "->", "::"); empty for the others

  bool Is(std::string_view wanted) const { return kind != TTokenKind::Literal && text == wanted; }
  bool IsWord() const { return kind == TTokenKind::Word; }
};

class TJavaLexer {
 public:
  explicit TJavaLexer(std::string_view source);

  TToken Next();
  // Skips tokens until `depth` more closing brackets than opening ones ("(", "[", "{") were read.
  void SkipBrackets(int depth);

 private:
  // One character of the translated source: a byte, or the UTF-16 unit of a Unicode escape.
  struct TChar {
    int code = -1;  // -1 at the end
    size_t next = 0;
    bool escaped = false;
    bool oddBackslashes = false;  // after it: an odd run of raw backslashes, which a "\u" escapes not
  };

  TChar Decode(size_t at, bool oddBackslashes) const;
  int Peek(int ahead) const;
  int Current() const { return current_.code; }
  void Advance();
  // Reads one token; a word's name goes into `text` only when `keepText` is set.
  TTokenKind Read(std::string& text, bool keepText);
  void SkipLineComment();
  void SkipBlockComment();
  void SkipQuoted(int quote);
  void SkipTextBlock();
  void SkipNumber();
  void ReadWord(std::string& text, bool keepText);
  // The next code point of a word: a UTF-8 sequence, whose bytes go into `bytes`, or a Unicode
  // escape (an escaped surrogate pair taken whole). `valid` is cleared for bytes that are no UTF-8.
  unsigned ReadCodePoint(std::string& bytes, bool& valid);
  bool AtWordCharacter() const;
  bool AtWhiteSpace() const;

  std::string_view source_;
  TChar current_;
};

// Whether a code point is one that an identifier ignores.
bool IsIdentifierIgnorable(unsigned code);

}  // namespace tovik
