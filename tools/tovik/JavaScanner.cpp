#include "JavaScanner.h"

#include <deque>
#include <utility>
#include <vector>

#include "JavaLexer.h"

namespace tovik {

namespace {

enum TModifier : unsigned {
  mStatic = 1,
  mFinal = 2,
  mPrivate = 4,
  mProtected = 8,
  mPublic = 16,
  mAbstract = 32,
  mSynchronized = 64,
  mOther = 128,  // native, transient, volatile, strictfp, default: the report has no flag for them
};

unsigned ModifierOf(const std::string& word) {
  static const std::pair<const char*, unsigned> kWords[] = {
      {"static", mStatic},   {"final", mFinal},       {"private", mPrivate},         {"protected", mProtected},
      {"public", mPublic},   {"abstract", mAbstract}, {"synchronized", mSynchronized}, {"native", mOther},
      {"transient", mOther}, {"volatile", mOther},    {"strictfp", mOther},          {"default", mOther}};
  for (const auto& [text, bit] : kWords)
    if (word == text) return bit;
  return 0;
}

enum class TKind { Class, Interface, Enum, Record, Annotation };

// A type as written, with its type arguments and as erased.
struct TTypeText {
  std::string full;
  std::string erased;
};

struct TParameter {
  std::string type;
  std::string name;
};

struct TType {
  std::string name;
  std::string path;
  TKind kind = TKind::Class;
  std::string lines;  // header, parent, interfaces and members, as the report gives them
  std::vector<TType> nested;
  std::vector<TParameter> components;
  std::vector<std::string> declaredAccessors;  // a record's methods without parameters

  bool IsInterface() const { return kind == TKind::Interface || kind == TKind::Annotation; }
};

// The ten flag positions: each flag's letter when set, "-" when not; then the declaration.
void AddMemberLine(TType& type, unsigned modifiers, bool method, const std::string& text) {
  const bool package = (modifiers & (mPublic | mPrivate | mProtected)) == 0;
  const bool flags[10] = {(modifiers & mStatic) != 0,    (modifiers & mFinal) != 0,    (modifiers & mPrivate) != 0,
                          (modifiers & mProtected) != 0, (modifiers & mPublic) != 0,   !method,
                          method,                        (modifiers & mAbstract) != 0, (modifiers & mSynchronized) != 0,
                          package};
  const char* letters = "sfvtulmayp";
  type.lines += '\t';
  for (int i = 0; i < 10; ++i) type.lines += flags[i] ? letters[i] : '-';
  type.lines += text;
  type.lines += '\n';
}

std::string Joined(const std::vector<TParameter>& parameters) {
  std::string text;
  for (const TParameter& parameter : parameters) {
    if (!text.empty()) text += ", ";
    text += parameter.type + " " + parameter.name;
  }
  return text;
}

class TParser {
 public:
  explicit TParser(std::string_view source) : lexer_(source) {}

  void CompilationUnit(const std::function<void(TScannedType&&)>& take) {
    while (!AtEnd()) {
      if (Accept(";")) continue;
      const size_t start = taken_;
      Modifiers();
      if (AtTypeStart()) {
        Emit(TypeDeclaration(""), take);
      } else if (At("package") || At("import")) {
        SkipStatement();
      } else if (At("module") || At("open")) {  // a module declaration declares no type
        while (!AtEnd() && !At("{")) Take();
        if (At("{")) SkipGroup();
      } else if (taken_ == start) {
        SkipAny();
      }
    }
  }

 private:
  // Tokens ------------------------------------------------------------------------------------
  const TToken& Peek(size_t ahead = 0) {
    while (ahead_.size() <= ahead) ahead_.push_back(lexer_.Next());
    return ahead_[ahead];
  }
  TToken Take() {
    Peek();
    TToken token = std::move(ahead_.front());
    ahead_.pop_front();
    ++taken_;
    return token;
  }
  bool At(std::string_view text, size_t ahead = 0) { return Peek(ahead).Is(text); }
  bool AtWord(size_t ahead = 0) { return Peek(ahead).IsWord(); }
  bool AtEnd() { return Peek().kind == TTokenKind::End; }
  bool AtOpener() { return At("(") || At("[") || At("{"); }
  bool Accept(std::string_view text) {
    if (!At(text)) return false;
    Take();
    return true;
  }

  // Skips a bracketed group from its opener, the tokens already looked at first.
  void SkipGroup() {
    Take();
    int depth = 1;
    while (depth > 0 && !ahead_.empty()) {
      const TToken token = Take();
      if (token.Is("(") || token.Is("[") || token.Is("{")) ++depth;
      else if (token.Is(")") || token.Is("]") || token.Is("}")) --depth;
    }
    lexer_.SkipBrackets(depth);
  }
  void SkipAny() {
    if (AtOpener()) SkipGroup();
    else Take();
  }
  void SkipStatement() {
    while (!AtEnd() && !At(";") && !At("}")) SkipAny();
    Accept(";");
  }
  // After a declaration the scanner cannot read: on to its end, or to the end of the body.
  void Recover() {
    while (!AtEnd() && !At(";") && !At("}")) {
      if (At("{")) {
        SkipGroup();
        return;
      }
      SkipAny();
    }
    Accept(";");
  }

  // Modifiers and types -----------------------------------------------------------------------
  void Annotation() {
    Take();
    if (AtWord()) Take();
    while (At(".") && AtWord(1)) {
      Take();
      Take();
    }
    if (At("(")) SkipGroup();
  }
  void Annotations() {
    while (At("@") && !At("interface", 1)) Annotation();
  }

  unsigned Modifiers() {
    unsigned modifiers = 0;
    for (;;) {
      if (At("@") && !At("interface", 1)) {
        Annotation();
      } else if (!AtWord()) {
        return modifiers;
      } else if (const unsigned bit = ModifierOf(Peek().text)) {
        Take();
        modifiers |= bit;
      } else if (At("sealed") && AtWord(1)) {
        Take();
      } else if (At("non") && At("-", 1) && At("sealed", 2)) {
        Take();
        Take();
        Take();
      } else {
        return modifiers;
      }
    }
  }

  bool AtTypeStart() {
    if (At("class") || At("interface") || At("enum")) return true;
    if (At("@") && At("interface", 1)) return true;
    return At("record") && AtWord(1) && (At("(", 2) || At("<", 2));
  }

  // Type parameters, which the report leaves out.
  void SkipTypeParameters() {
    Take();
    int depth = 1;
    while (depth > 0 && !AtEnd() && !At("{") && !At(";") && !At("}") && !At(")")) {
      if (At("(")) {
        SkipGroup();
        continue;
      }
      const TToken token = Take();
      if (token.Is("<")) ++depth;
      else if (token.Is(">")) --depth;
    }
  }

  std::string Dimensions() {
    std::string dimensions;
    for (Annotations(); At("[") && At("]", 1); Annotations()) {
      Take();
      Take();
      dimensions += "[]";
    }
    return dimensions;
  }

  std::string TypeArguments() {
    if (nesting_ >= kDeepestNesting) {  // far deeper than any compiler takes: passed over, not read
      SkipTypeParameters();
      return "<...>";
    }
    const TNested nested(nesting_);
    std::string text = Take().text;
    while (!AtEnd()) {
      Annotations();
      if (Accept("?")) {
        text += "?";
        if (At("extends") || At("super")) text += " " + Take().text + " ";
      }
      TTypeText argument;
      if (Type(argument)) text += argument.full;
      if (Accept(",")) {
        text += ", ";
      } else if (Accept(">")) {
        return text + ">";
      } else if (At(";") || At("{") || At("}") || At("(") || At(")") || AtEnd()) {
        return text;
      } else if (!At("?") && !AtWord() && !At("@")) {
        Take();
      }
    }
    return text;
  }

  // A type: its annotations, qualified name, type arguments and array dimensions.
  bool Type(TTypeText& type) {
    Annotations();
    if (!AtWord()) return false;
    for (;;) {
      const std::string name = Take().text;
      type.full += name;
      type.erased += name;
      if (At("<")) type.full += TypeArguments();
      if (!At(".") || !(AtWord(1) || At("@", 1)) || At("this", 1)) break;
      Take();
      type.full += ".";
      type.erased += ".";
      Annotations();
      if (!AtWord()) break;
    }
    const std::string dimensions = Dimensions();
    type.full += dimensions;
    type.erased += dimensions;
    return true;
  }

  std::vector<std::string> TypeList() {
    std::vector<std::string> names;
    do {
      TTypeText type;
      if (Type(type)) names.push_back(type.erased);
    } while (Accept(","));
    return names;
  }

  std::vector<TParameter> Parameters() {
    std::vector<TParameter> parameters;
    Take();
    while (!AtEnd() && !At(")")) {
      Modifiers();
      TTypeText type;
      if (!Type(type)) break;
      if (Accept("...")) type.full += "[]";
      if (Accept("this")) {  // a receiver parameter is no parameter
        Accept(",");
        continue;
      }
      std::string name = AtWord() ? Take().text : std::string();
      if (At(".") && At("this", 1)) {
        Take();
        Take();
        Accept(",");
        continue;
      }
      parameters.push_back({type.full + Dimensions(), name});
      if (!Accept(",")) break;
    }
    while (!AtEnd() && !At(")") && !At("{") && !At(";") && !At("}")) SkipAny();
    Accept(")");
    return parameters;
  }

  // Declarations ------------------------------------------------------------------------------
  // A type's modifiers are read before it and left out: the report has no place for them.
  TType TypeDeclaration(const std::string& outer) {
    TType type;
    if (Accept("@")) {
      Take();
      type.kind = TKind::Annotation;
    } else {
      const std::string keyword = Take().text;
      type.kind = keyword == "interface" ? TKind::Interface
                  : keyword == "enum"    ? TKind::Enum
                  : keyword == "record"  ? TKind::Record
                                         : TKind::Class;
    }
    if (AtWord()) type.name = Take().text;
    type.path = outer.empty() ? type.name : outer + "." + type.name;
    if (At("<")) SkipTypeParameters();
    if (type.kind == TKind::Record && At("(")) type.components = Parameters();
    std::string parent;
    std::vector<std::string> interfaces;
    while (!AtEnd() && !At("{") && !At(";") && !At("}")) {
      if (Accept("extends")) {
        std::vector<std::string> names = TypeList();
        if (type.kind != TKind::Class) interfaces.insert(interfaces.end(), names.begin(), names.end());
        else if (!names.empty()) parent = names.front();
      } else if (Accept("implements")) {
        std::vector<std::string> names = TypeList();
        interfaces.insert(interfaces.end(), names.begin(), names.end());
      } else if (Accept("permits")) {
        TypeList();
      } else {
        SkipAny();
      }
    }
    type.lines = (type.IsInterface() ? "Interface = " : "Class = ") + type.name + "\n";
    if (!parent.empty()) type.lines += "parent = " + parent + "\n";
    for (const std::string& name : interfaces) type.lines += "interface = " + name + "\n";
    if (!At("{")) return type;
    if (nesting_ >= kDeepestNesting) {
      SkipGroup();
      return type;
    }
    const TNested nested(nesting_);
    Take();
    if (type.kind == TKind::Enum) EnumConstants(type);
    for (const TParameter& component : type.components)
      AddMemberLine(type, mPrivate | mFinal, false, component.type + " " + component.name);
    const size_t accessorsAt = type.lines.size();
    Body(type);
    if (type.kind == TKind::Record) InsertAccessors(type, accessorsAt);
    return type;
  }

  void EnumConstants(TType& type) {
    for (;;) {
      Annotations();
      if (!AtWord()) break;
      AddMemberLine(type, mPublic | mStatic | mFinal, false, type.name + " " + Take().text);
      if (At("(")) SkipGroup();
      if (At("{")) SkipGroup();
      if (!Accept(",")) break;
    }
    Accept(";");
  }

  // The accessors of a record's components that its body does not declare.
  void InsertAccessors(TType& type, size_t at) {
    TType accessors;
    for (const TParameter& component : type.components) {
      bool declared = false;
      for (const std::string& name : type.declaredAccessors) declared = declared || name == component.name;
      if (!declared) AddMemberLine(accessors, mPublic, true, component.type + " " + component.name + "()");
    }
    type.lines.insert(at, accessors.lines);
  }

  void Body(TType& type) {
    while (!AtEnd() && !At("}")) {
      if (Accept(";")) continue;
      const size_t start = taken_;
      const unsigned modifiers = Modifiers();
      if (At("{")) {
        SkipGroup();  // an initialiser
      } else if (AtTypeStart()) {
        type.nested.push_back(TypeDeclaration(type.path));
      } else {
        Member(type, modifiers);
        if (taken_ == start) SkipAny();
      }
    }
    Accept("}");
  }

  void Member(TType& type, unsigned modifiers) {
    if (At("<")) SkipTypeParameters();
    if (AtWord() && At("(", 1)) {
      const std::string name = Take().text;
      const std::vector<TParameter> parameters = Parameters();
      SkipMethodRest();
      AddConstructor(type, modifiers, name + "(" + Joined(parameters) + ")");
      return;
    }
    if (type.kind == TKind::Record && AtWord() && At("{", 1)) {  // the compact canonical constructor
      const std::string name = Take().text;
      SkipGroup();
      AddConstructor(type, modifiers, name + "(" + Joined(type.components) + ")");
      return;
    }
    TTypeText memberType;
    if (!Type(memberType) || !AtWord()) {
      Recover();
      return;
    }
    const std::string name = Take().text;
    if (!At("(")) {
      Fields(type, modifiers, memberType.full, name);
      return;
    }
    const std::vector<TParameter> parameters = Parameters();
    const std::string returned = memberType.full + Dimensions();
    const bool body = SkipMethodRest();
    if (type.IsInterface()) {
      if ((modifiers & mPrivate) == 0) modifiers |= mPublic;
      if (!body) modifiers |= mAbstract;
    }
    if (parameters.empty()) type.declaredAccessors.push_back(name);
    AddMemberLine(type, modifiers, true, returned + " " + name + "(" + Joined(parameters) + ")");
  }

  void AddConstructor(TType& type, unsigned modifiers, const std::string& text) {
    // An enum's constructors are private, whether it says so or not.
    if (type.kind == TKind::Enum && (modifiers & (mPublic | mProtected)) == 0) modifiers |= mPrivate;
    AddMemberLine(type, modifiers, true, text);
  }

  // The throws clause, an annotation element's default and the body; true when there is a body.
  bool SkipMethodRest() {
    while (!AtEnd() && !At("}")) {
      if (At("{")) {
        SkipGroup();
        return true;
      }
      if (Accept(";")) return false;
      if (Accept("default")) {
        SkipStatement();
        return false;
      }
      SkipAny();
    }
    return false;
  }

  void AddField(TType& type, unsigned modifiers, const std::string& text) {
    if (type.IsInterface()) modifiers |= mPublic | mStatic | mFinal;
    AddMemberLine(type, modifiers, false, text);
  }

  void Fields(TType& type, unsigned modifiers, const std::string& fieldType, std::string name) {
    for (;;) {
      AddField(type, modifiers, fieldType + Dimensions() + " " + name);
      if (Accept("=")) SkipInitializer(type, modifiers, fieldType);
      if (!Accept(",")) break;
      if (!AtWord()) break;
      name = Take().text;
    }
    if (!Accept(";")) Recover();
  }

  // Skips an initialiser up to the comma before the next declarator or the end of the declaration.
  // A comma inside type arguments ("new HashMap<String, Integer>()") parts no declarators: after a
  // "<" that may open type arguments, a comma followed by what could be a declarator ("b = ",
  // "b[], ", "b;") is held until the next token settles it: a ">" closes type arguments, so the
  // comma was theirs; a token no type argument holds ("=", ";", a literal, "(") shows that the "<"
  // compared, so the comma parted declarators and the held ones are fields.
  void SkipInitializer(TType& type, unsigned modifiers, const std::string& fieldType) {
    int openAngles = 0;
    std::vector<std::string> held;
    auto settle = [&] {
      for (const std::string& declarator : held) AddField(type, modifiers, fieldType + declarator);
      held.clear();
      openAngles = 0;
    };
    while (!AtEnd()) {
      const TToken& token = Peek();
      if (token.kind == TTokenKind::Literal) {
        settle();
        Take();
      } else if (token.kind == TTokenKind::Word) {
        Take();
      } else if (At(")") || At("]") || At("}")) {
        return;
      } else if (At(";")) {
        settle();
        return;
      } else if (At(",")) {
        if (openAngles == 0) return;
        Take();
        HoldDeclarator(held);
      } else if (At("<")) {
        ++openAngles;
        Take();
      } else if (At(">")) {
        if (openAngles > 0) {
          --openAngles;
          held.clear();
        }
        Take();
      } else if (At("@")) {
        Annotation();
      } else if (At("[")) {
        SkipGroup();
      } else if (At(".") || At("?") || At("&")) {
        Take();
      } else {
        settle();
        SkipAny();
      }
    }
  }

  // After a comma inside "<": what could be a declarator, its dimensions first, then its name.
  void HoldDeclarator(std::vector<std::string>& held) {
    if (!AtWord()) return;
    size_t next = 1;
    while (At("[", next) && At("]", next + 1)) next += 2;
    if (!At("=", next) && !At(",", next) && !At(";", next)) return;
    std::string declarator;
    for (size_t i = 1; i < next; i += 2) declarator += "[]";
    held.push_back(declarator + " " + Peek().text);
  }

  // The report, a type's lines first, then the types declared in it.
  static void Emit(TType&& type, const std::function<void(TScannedType&&)>& take) {
    take({type.path, std::move(type.lines)});
    for (TType& nested : type.nested) Emit(std::move(nested), take);
  }

  // Types declared in types and type arguments nest the parser's calls: their depth is bounded, so
  // no source can exhaust the stack.
  static constexpr int kDeepestNesting = 200;
  struct TNested {
    explicit TNested(int& depth) : depth_(depth) { ++depth_; }
    ~TNested() { --depth_; }
    int& depth_;
  };

  TJavaLexer lexer_;
  std::deque<TToken> ahead_;
  size_t taken_ = 0;
  int nesting_ = 0;
};

}  // namespace

void ScanTypes(std::string_view source, const std::function<void(TScannedType&&)>& take) {
  TParser(source).CompilationUnit(take);
}

std::string ScanReport(std::string_view source) {
  std::string report;
  ScanTypes(source, [&](TScannedType&& type) { report += type.report; });
  return report;
}

}  // namespace tovik
