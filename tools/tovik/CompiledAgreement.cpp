/*
 * Measures how closely a scanner's report of Java types matches the classes the compiler produced,
 * by parsing both sides into plain records and counting items that agree. ReadJavapListing walks
 * the javap text with a small state machine, turning each class header into a TCompiledClass and
 * each member line into a TCompiledMember. ReadReport cuts the report into TReportedType records
 * at its "Class = " and "Interface = " lines. Compare pairs each compiled class with an unused
 * reported type by path and hands the pair to TClassComparison, which adds items for kind, parent,
 * interfaces and members to one shared TAgreement. Type texts from both sides go through
 * TCanonicalType before any comparison, so qualified binary names can meet the report's short
 * ones.
 */
#include "CompiledAgreement.h"

#include <algorithm>
#include <cctype>

namespace tovik {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string Trimmed(std::string_view text) {
  // Only spaces, tabs and carriage returns count as blanks; a text of nothing else gives an empty
  // string, which SplitOutside uses to drop empty parts.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Splits at `separator` where no <...> or (...) is open.
std::vector<std::string> SplitOutside(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Angle brackets and parentheses share one depth counter, so "Map<K, V> m, int x" split at ','
  // gives "Map<K, V> m" and "int x"; every part is trimmed, and blank parts, such as those from
  // doubled separators, are dropped.
  int depth = 0;
  std::string part;
  for (const char c : text) {
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (c == separator && depth == 0) {
      if (!Trimmed(part).empty()) parts.push_back(Trimmed(part));
      part.clear();
    } else {
      part += c;
    }
  }
  if (!Trimmed(part).empty()) parts.push_back(Trimmed(part));
  return parts;
}

bool IsModifierWord(const std::string& word) {
  static const char* const kWords[] = {"public", "private",  "protected", "static",   "final",   "abstract",
                                       "synchronized", "native", "transient", "volatile", "strictfp", "default",
                                       "sealed", "non-sealed"};
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

// Cuts at the first "<", so a class line's "Box<T extends Comparable<T>>" leaves "Box"; a name
// without "<" is kept whole.
std::string WithoutTypeParameters(const std::string& name) { return name.substr(0, name.find('<')); }

// A type's canonical text for comparing: each name by its last part (after "." and, in the
// compiler's names, "$"), type arguments of enclosing types dropped, "..." as "[]", no blanks.
class TCanonicalType {
 public:
  TCanonicalType(std::string_view text, bool binaryNames) : text_(text), binary_(binaryNames) {}

  // Parses one type from the start; text the parser could not take is kept after a "?", so an
  // unparsable tail makes two sides differ instead of vanishing.
  std::string Text() {
    std::string result = Type();
    return pos_ < text_.size() ? result + "?" + std::string(text_.substr(pos_)) : result;
  }

 private:
  void Blanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool Accept(std::string_view word) {
    Blanks();
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }
  static bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
  }
  // Reads a wildcard, or a name with optional type arguments and trailing array marks. For a
  // binary name, "java.util.Map$Entry<K, V>" reads the name whole, cuts after the last "$" to
  // "Entry" and gives "Entry<K,V>"; the report's "Map.Entry<K, V>", cut after the last ".", gives
  // the same text.
  std::string Type() {
    Blanks();
    if (Accept("?")) {
      if (Accept("extends ")) return "? extends " + Type();
      if (Accept("super ")) return "? super " + Type();
      return "?";
    }
    std::string name;
    std::string arguments;
    for (;;) {
      const size_t start = pos_;
      while (pos_ < text_.size() && IsNameCharacter(text_[pos_]) && text_.substr(pos_, 2) != "..") ++pos_;
      // The name scan stops before "..", so "String..." leaves "..." for the array step below.
      name = std::string(text_.substr(start, pos_ - start));
      arguments = Accept("<") ? Arguments() : std::string();
      // A "." after the name and its arguments means a nested type follows; its name replaces the
      // enclosing one and the enclosing arguments are overwritten, so "Outer<T>.Inner" gives
      // "Inner".
      if (pos_ >= text_.size() || text_[pos_] != '.' || text_.substr(pos_, 3) == "...") break;
      ++pos_;  // a type nested in a generic one: "Outer<T>.Inner"
    }
    // Compiled names nest with "$" and the report's with ".", so only binary names are also cut at
    // "$".
    const size_t cut = name.find_last_of(binary_ ? ".$" : ".");
    std::string result = (cut == std::string::npos ? name : name.substr(cut + 1)) + arguments;
    for (;;) {
      // Varargs and arrays both become "[]", so "int..." matches "int[]".
      if (Accept("[]") || Accept("...")) result += "[]";
      else return result;
    }
  }
  // Joins the argument types with bare commas, so blanks in either text do not matter; a missing
  // ">" is still closed in the result.
  std::string Arguments() {
    std::string result = "<";
    do {
      if (result.size() > 1) result += ",";
      result += Type();
    } while (Accept(","));
    Accept(">");
    return result + ">";
  }

  std::string_view text_;
  bool binary_;
  size_t pos_ = 0;
};

std::string Canonical(const std::string& type, bool binaryNames) { return TCanonicalType(type, binaryNames).Text(); }

// Parses one javap member line such as "public static int max(int, int) throws X;": the throws
// clause is cut, the parameters are split at top-level commas, leading modifier words are taken,
// and what remains is a type and a name, or a name alone for a constructor.
TCompiledMember ReadMember(const std::string& line) {
  TCompiledMember member;
  std::string text = Trimmed(line);
  if (!text.empty() && text.back() == ';') text.pop_back();
  member.declaration = text;
  const size_t throws = text.find(") throws ");
  if (throws != std::string::npos) text.resize(throws + 1);
  std::string head = text;
  if (text.find('(') != std::string::npos && text.back() == ')') {
    int depth = 0;
    size_t open = 0;
    // Looks for the first "(" outside angle brackets, so a generic method's type parameters ahead
    // of the name are passed over.
    for (size_t i = 0; i < text.size() && open == 0; ++i) {
      if (text[i] == '<') ++depth;
      if (text[i] == '>') --depth;
      if (text[i] == '(' && depth == 0) open = i;
    }
    member.method = true;
    member.parameters = SplitOutside(text.substr(open + 1, text.size() - open - 2), ',');
    head = text.substr(0, open);
  }
  // Splitting at blanks outside brackets keeps "java.util.Map<K, V>" as one word.
  std::vector<std::string> words = SplitOutside(head, ' ');
  size_t i = 0;
  for (; i < words.size() && IsModifierWord(words[i]); ++i) member.modifiers.push_back(words[i]);
  if (i < words.size() && StartsWith(words[i], "<")) ++i;  // a generic method's type parameters
  if (i + 1 < words.size()) {
    member.type = words[i];
    member.name = words[i + 1];
  } else if (i < words.size()) {
    // One word left means no result type, a constructor named by its binary name. The static
    // initialiser line "static {}" also ends here with the name "{}", which is why Members skips
    // it by its declaration.
    member.constructor = true;
    member.name = words[i];
  }
  return member;
}

// Reads a class's declaration line, e.g. "public class a.Foo<T> extends a.Bar<T> implements
// java.lang.Runnable, java.io.Serializable"; words before "class" or "interface" are not kept, and
// a line with neither keyword, or nothing after it, changes nothing.
void ReadClassLine(const std::string& line, TCompiledClass& compiled) {
  std::vector<std::string> words = SplitOutside(line, ' ');
  size_t i = 0;
  while (i < words.size() && words[i] != "class" && words[i] != "interface") ++i;
  if (i + 1 >= words.size()) return;
  const bool isInterface = words[i] == "interface";
  compiled.name = WithoutTypeParameters(words[i + 1]);
  std::string keyword;
  std::string list;
  auto take = [&] {
    const std::vector<std::string> names = SplitOutside(list, ',');
    // A class's first extends name is its parent, while an interface's extends names are its
    // interfaces; a "permits" list is read but kept nowhere.
    if (keyword == "extends" && !isInterface && !names.empty()) compiled.parent = names.front();
    else if (keyword == "extends" || keyword == "implements")
      compiled.interfaces.insert(compiled.interfaces.end(), names.begin(), names.end());
    list.clear();
  };
  // The lists after "extends", "implements" and "permits", their names parted by commas.
  for (i += 2; i < words.size(); ++i) {
    if (words[i] == "extends" || words[i] == "implements" || words[i] == "permits") {
      // Each keyword first stores the list that ended before it; the first call, with no keyword
      // yet and an empty list, stores nothing.
      take();
      keyword = words[i];
    } else {
      // Words are joined again with blanks so SplitOutside can cut the list at commas, each comma
      // still being attached to the word before it.
      list += words[i] + " ";
    }
  }
  take();
}

// The report's member line: its flags from the first on ("sfvtulmayp"), then its text.
struct TReportedMember {
  std::string flags;
  std::string text;
  bool method = false;
  std::string name;
  std::string type;
  std::vector<std::string> parameters;
  bool constructor = false;
};

// The first ten characters are flags and the rest the declaration; a parameter's last
// blank-separated word is its name and is dropped, so "Map<K, V> m" leaves "Map<K, V>". The head
// before "(" splits at its last blank into type and name, and a method whose head has no blank is
// a constructor.
TReportedMember ReadReportedMember(const std::string& line) {
  TReportedMember member;
  member.flags = line.substr(0, std::min<size_t>(10, line.size()));
  member.text = line.size() > 10 ? line.substr(10) : std::string();
  // Position 6 holds "m" for methods, as ExpectedFlags writes it.
  member.method = member.flags.size() > 6 && member.flags[6] == 'm';
  std::string head = member.text;
  const size_t open = member.text.find('(');
  if (open != std::string::npos) {
    const size_t close = member.text.rfind(')');
    for (const std::string& parameter :
         SplitOutside(member.text.substr(open + 1, close == std::string::npos ? 0 : close - open - 1), ',')) {
      const size_t blank = parameter.rfind(' ');
      member.parameters.push_back(blank == std::string::npos ? parameter : parameter.substr(0, blank));
    }
    head = member.text.substr(0, open);
  }
  const size_t blank = head.rfind(' ');
  member.constructor = member.method && blank == std::string::npos;
  member.name = blank == std::string::npos ? head : head.substr(blank + 1);
  member.type = blank == std::string::npos ? std::string() : head.substr(0, blank);
  return member;
}

// The report's flags that a compiled member's modifiers give.
std::string ExpectedFlags(const TCompiledMember& member) {
  auto has = [&](const char* word) {
    return std::find(member.modifiers.begin(), member.modifiers.end(), word) != member.modifiers.end();
  };
  const bool package = !has("public") && !has("private") && !has("protected");
  // Each position gives its letter from "sfvtulmayp" when set, else "-": a public static method
  // gives "s---u-m---", and a field with no access word gives "-----l---p".
  const bool flags[10] = {has("static"),    has("final"),    has("private"),      has("protected"), has("public"),
                          !member.method,   member.method,   has("abstract"),     has("synchronized"), package};
  std::string text;
  for (int i = 0; i < 10; ++i) text += flags[i] ? "sfvtulmayp"[i] : '-';
  return text;
}

std::string SimpleName(const std::string& binaryName) {
  const size_t cut = binaryName.find_last_of(".$");
  return cut == std::string::npos ? binaryName : binaryName.substr(cut + 1);
}

// The compiled list must be longer by exactly skip, the compiler's added leading parameters, and
// the rest must match the reported ones in order after each side is canonicalised with its own
// name rules.
bool SameTypes(const std::vector<std::string>& reported, const std::vector<std::string>& compiled, size_t skip) {
  if (compiled.size() != reported.size() + skip) return false;
  for (size_t i = 0; i < reported.size(); ++i)
    if (Canonical(reported[i], false) != Canonical(compiled[i + skip], true)) return false;
  return true;
}

class TClassComparison {
 public:
  TClassComparison(const TCompiledClass& compiled, const TReportedType& reported, TAgreement& agreement)
      : compiled_(compiled), reported_(reported), agreement_(agreement) {}

  // The kind and the parent each give one item; the interface and member comparisons add theirs to
  // the same shared agreement.
  void Run() {
    Item(reported_.isInterface == compiled_.isInterface, "is " + Kind(compiled_.isInterface) + ", reported as " +
                                                             Kind(reported_.isInterface));
    Parent();
    Interfaces();
    Members();
  }

 private:
  static std::string Kind(bool isInterface) { return isInterface ? "an interface" : "a class"; }

  // Every call is one item; only a disagreement leaves a line, prefixed with the class's path.
  void Item(bool agreed, const std::string& difference) {
    ++agreement_.items;
    if (agreed) ++agreement_.agreed;
    else agreement_.differences.push_back(compiled_.Path() + ": " + difference);
  }

  void Parent() {
    // Enums, records and interfaces name no parent; a class extending Object needs none.
    const bool named = !compiled_.isInterface && !compiled_.isEnum && !compiled_.parent.empty() &&
                       compiled_.parent != "java.lang.Record";
    // Both sides fall back to "Object": a compiled parent of java.lang.Object also canonicalises
    // to "Object", so it agrees with a report that names no parent or names Object.
    const std::string expected = named ? Canonical(WithoutArguments(compiled_.parent), true) : "Object";
    const std::string got = reported_.hasParent ? Canonical(reported_.parent, false) : "Object";
    Item(expected == got, "parent " + expected + ", reported " + (reported_.hasParent ? reported_.parent : "none"));
  }

  // Drops every <...> span, nested ones included: "java.util.Map<K, java.util.List<V>>" gives
  // "java.util.Map".
  static std::string WithoutArguments(const std::string& type) {
    std::string text;
    int depth = 0;
    for (const char c : type) {
      if (c == '<') ++depth;
      else if (c == '>') --depth;
      else if (depth == 0) text += c;
    }
    return text;
  }

  void Interfaces() {
    std::vector<std::string> expected;
    for (const std::string& name : compiled_.interfaces)
      if (!(compiled_.isAnnotation && name == "java.lang.annotation.Annotation"))
        expected.push_back(Canonical(WithoutArguments(name), true));
    // Interfaces are compared by position, so the same names in another order disagree; the longer
    // list sets the count and the shorter side reads as "none".
    for (size_t i = 0; i < std::max(expected.size(), reported_.interfaces.size()); ++i) {
      const std::string want = i < expected.size() ? expected[i] : "none";
      const std::string got = i < reported_.interfaces.size() ? reported_.interfaces[i] : "none";
      Item(want == Canonical(got, false), "interface " + want + ", reported " + got);
    }
  }

  // Each reported line is used at most once. A match is one item that agrees only when flags and
  // type agree; a compiled member with no match is an item unless the compiler made it alone; each
  // reported line left over is a disagreeing item.
  void Members() {
    std::vector<TReportedMember> reported;
    for (const std::string& line : reported_.members) reported.push_back(ReadReportedMember(line));
    std::vector<bool> used(reported.size(), false);
    // Whether the report names any constructor decides if an unmatched no-argument constructor may
    // be the compiler's default one.
    const bool anyConstructor =
        std::any_of(reported.begin(), reported.end(), [](const TReportedMember& m) { return m.constructor; });
    for (const TCompiledMember& member : compiled_.members) {
      // ReadMember turns the "static {};" line into "static {}", so this test catches static
      // initialisers.
      if (member.synthetic || member.declaration == "static {}") {
        ++agreement_.compilerMade;
        continue;
      }
      const size_t found = Find(member, reported, used);
      if (found == reported.size()) {
        if (Implicit(member, anyConstructor)) ++agreement_.compilerMade;
        else Item(false, "not reported: " + member.declaration);
        continue;
      }
      used[found] = true;
      const TReportedMember& match = reported[found];
      // Constructors have no result type to compare.
      const bool sameType = member.constructor || Canonical(match.type, false) == Canonical(member.type, true);
      Item(match.flags == ExpectedFlags(member) && sameType,
           member.declaration + " reported as " + match.flags + match.text);
    }
    for (size_t i = 0; i < reported.size(); ++i)
      if (!used[i]) Item(false, "reported but not compiled: " + reported[i].flags + reported[i].text);
  }

  // How many leading parameters the compiler adds: an inner class's constructor takes its outer object.
  size_t AddedParameters(const TCompiledMember& member, const TReportedMember& reported) const {
    const size_t cut = compiled_.name.rfind('$');
    if (!member.constructor || cut == std::string::npos || member.parameters.size() != reported.parameters.size() + 1)
      return 0;
    // For "a.Outer$Inner" with compiled parameters "a.Outer, int" and reported "int", the first
    // parameter equals "a.Outer", so one is skipped.
    return WithoutArguments(member.parameters.front()) == compiled_.name.substr(0, cut) ? 1 : 0;
  }

  size_t Find(const TCompiledMember& member, const std::vector<TReportedMember>& reported,
              const std::vector<bool>& used) const {
    // Compiled constructors carry the class's binary name, reported ones only the simple name,
    // hence SimpleName.
    const std::string name = member.constructor ? SimpleName(member.name) : member.name;
    for (size_t i = 0; i < reported.size(); ++i) {
      const TReportedMember& candidate = reported[i];
      // The first unused candidate of the same kind and name wins; fields match by name alone,
      // while methods also need their parameter types, which tells overloads apart.
      if (used[i] || candidate.method != member.method || candidate.name != name) continue;
      if (!member.method || SameTypes(candidate.parameters, member.parameters, AddedParameters(member, candidate)))
        return i;
    }
    return reported.size();
  }

  // Members the compiler makes although the source does not declare them: a class's default
  // constructor (an inner class's takes its outer object), an enum's values() and valueOf(), a
  // record's canonical constructor (one parameter for each of its fields), toString(), hashCode()
  // and equals().
  bool Implicit(const TCompiledMember& member, bool anyConstructor) const {
    const size_t parameters = member.parameters.size();
    const size_t cut = compiled_.name.rfind('$');
    const bool outerOnly = parameters == 1 && cut != std::string::npos &&
                           WithoutArguments(member.parameters.front()) == compiled_.name.substr(0, cut);
    // Only when the report names no constructor at all can an unmatched no-argument constructor,
    // or one taking just the outer object, be the default.
    if (member.constructor && !anyConstructor && (parameters == 0 || outerOnly)) return true;
    if (compiled_.isEnum && ((member.name == "values" && parameters == 0) || (member.name == "valueOf" && parameters == 1)))
      return true;
    // Outside enums and records no other unmatched member counts as compiler-made.
    if (compiled_.parent != "java.lang.Record") return false;
    // A record's fields are its non-static fields, so "record P(int x, int y)" expects a
    // two-parameter canonical constructor.
    const auto fields = std::count_if(compiled_.members.begin(), compiled_.members.end(), [](const TCompiledMember& m) {
      return !m.method && std::find(m.modifiers.begin(), m.modifiers.end(), "static") == m.modifiers.end();
    });
    return (member.constructor && parameters == static_cast<size_t>(fields)) ||
           (member.name == "toString" && parameters == 0) || (member.name == "hashCode" && parameters == 0) ||
           (member.name == "equals" && parameters == 1);
  }

  const TCompiledClass& compiled_;
  const TReportedType& reported_;
  TAgreement& agreement_;
};

}  // namespace

std::string TCompiledClass::Path() const {
  // Without a package rfind gives npos, and npos + 1 wraps to 0, keeping the whole name:
  // "java.util.Map$Entry" gives "Map.Entry", while "Top" stays "Top".
  std::string path = name.substr(name.rfind('.') + 1);
  std::replace(path.begin(), path.end(), '$', '.');
  return path;
}

bool TCompiledClass::IsUnlisted() const {
  const std::string path = Path();
  if (path == "package-info" || path == "module-info") return true;
  // A path segment starting with a digit marks a local or anonymous class, such as "Outer.1" or
  // "Outer.1Helper".
  for (size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1))
    if (dot + 1 < path.size() && std::isdigit(static_cast<unsigned char>(path[dot + 1]))) return true;
  return false;
}

std::vector<TCompiledClass> ReadJavapListing(std::istream& listing) {
  std::vector<TCompiledClass> classes;
  // The states follow javap's layout: header lines, the class flags, the constant pool up to "{",
  // the member lines, then whatever follows the closing "}".
  enum { kHeader, kFlags, kPool, kMembers, kAfter } state = kAfter;
  std::string line;
  while (std::getline(listing, line)) {
    // Each "Classfile " line opens a new class; text before the first one is ignored.
    if (StartsWith(line, "Classfile ")) {
      classes.emplace_back();
      state = kHeader;
    } else if (classes.empty()) {
      continue;
    } else if (state == kHeader && StartsWith(line, "  Compiled from \"")) {
      // 17 is the length of the two-space indent, "Compiled from " and the opening quote; the name
      // ends at the last quote.
      classes.back().sourceFile = line.substr(17, line.rfind('"') - 17);
    } else if (state == kHeader && !line.empty() && line[0] != ' ') {
      ReadClassLine(line, classes.back());
      state = kFlags;
    } else if (state == kFlags && StartsWith(line, "  flags: ")) {
      TCompiledClass& compiled = classes.back();
      compiled.isInterface = line.find("ACC_INTERFACE") != std::string::npos;
      compiled.isAnnotation = line.find("ACC_ANNOTATION") != std::string::npos;
      compiled.isEnum = line.find("ACC_ENUM") != std::string::npos;
      state = kPool;
    } else if (state == kPool && line == "{") {
      state = kMembers;
    } else if (state == kMembers && line == "}") {
      state = kAfter;
    } else if (state == kMembers && StartsWith(line, "  ") && line.size() > 2 && line[2] != ' ') {
      classes.back().members.push_back(ReadMember(line));
    } else if (state == kMembers && StartsWith(line, "    flags: ") && !classes.back().members.empty()) {
      // The flags belong to the member read last.
      classes.back().members.back().synthetic = line.find("ACC_SYNTHETIC") != std::string::npos;
    }
  }
  return classes;
}

// A "Class = " or "Interface = " line opens a type; until its first tab-indented member line,
// "parent = " and "interface = " lines belong to its header. Only the first parent line counts,
// and lines of any other shape are ignored.
std::vector<TReportedType> ReadReport(std::string_view report) {
  std::vector<TReportedType> types;
  size_t start = 0;
  bool inHeader = false;
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    if (end == std::string_view::npos) end = report.size();
    const std::string line(report.substr(start, end - start));
    start = end + 1;
    if (StartsWith(line, "Class = ") || StartsWith(line, "Interface = ")) {
      types.emplace_back();
      types.back().isInterface = line[0] == 'I';
      types.back().path = line.substr(line.find(" = ") + 3);
      inHeader = true;
    } else if (types.empty()) {
      continue;
    } else if (inHeader && StartsWith(line, "parent = ") && !types.back().hasParent) {
      types.back().hasParent = true;
      types.back().parent = line.substr(9);
    } else if (inHeader && StartsWith(line, "interface = ")) {
      types.back().interfaces.push_back(line.substr(12));
    } else if (StartsWith(line, "\t")) {
      inHeader = false;
      // The tab is dropped, so a member line starts at its flags as ReadReportedMember expects.
      types.back().members.push_back(line.substr(1));
    }
  }
  return types;
}

void TAgreement::Add(const TAgreement& other) {
  items += other.items;
  agreed += other.agreed;
  compilerMade += other.compilerMade;
  differences.insert(differences.end(), other.differences.begin(), other.differences.end());
}

// An unmatched compiled class is one item however many members it has, as is each reported type
// left unused.
TAgreement Compare(const std::vector<TCompiledClass>& compiled, const std::vector<TReportedType>& reported) {
  TAgreement agreement;
  std::vector<bool> used(reported.size(), false);
  for (const TCompiledClass& type : compiled) {
    // Unlisted classes count as compiler-made and take no reported type.
    if (type.IsUnlisted()) {
      ++agreement.compilerMade;
      continue;
    }
    const std::string path = type.Path();
    size_t found = reported.size();
    // An exact path is preferred; the simple-name search runs only when no free type matches
    // exactly, so "a.Map$Entry" with path "Map.Entry" can still meet a reported "Entry".
    for (size_t i = 0; i < reported.size() && found == reported.size(); ++i)
      if (!used[i] && reported[i].path == path) found = i;
    // A report read back from its text names nested types by their simple names.
    for (size_t i = 0; i < reported.size() && found == reported.size(); ++i)
      if (!used[i] && reported[i].path.find('.') == std::string::npos && reported[i].path == SimpleName(type.name))
        found = i;
    if (found == reported.size()) {
      ++agreement.items;
      agreement.differences.push_back(path + ": not reported");
      continue;
    }
    used[found] = true;
    TClassComparison(type, reported[found], agreement).Run();
  }
  for (size_t i = 0; i < reported.size(); ++i)
    if (!used[i]) {
      ++agreement.items;
      agreement.differences.push_back(reported[i].path + ": reported but not compiled");
    }
  return agreement;
}

}  // namespace tovik
