#pragma once
// CompiledAgreement: how far a scanner report agrees with what the compiler made of the same
// source, as `javap -p -v` lists the class files. Every class, parent, interface and member the
// compiler made from a declaration is one item; so is every class or member the report names that
// the compiler did not make. What the compiler adds on its own (synthetic members and bridges, a
// default constructor, an enum's values() and valueOf(), a record's canonical constructor,
// toString(), hashCode() and equals(), static initialisers, local and anonymous classes) is no
// item unless the report names it. Types are compared by their last names, so "Map.Entry<K, V>"
// agrees with "java.util.Map$Entry<K, V>".
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

struct TCompiledMember {
  std::string declaration;  // as javap gives it
  std::vector<std::string> modifiers;
  bool method = false;
  bool constructor = false;
  bool synthetic = false;  // made by the compiler alone
  std::string name;
  std::string type;  // a field's type or a method's result
  std::vector<std::string> parameters;
};

struct TCompiledClass {
  std::string name;        // binary name: "java.util.Map$Entry"
  std::string sourceFile;  // "Map.java"
  bool isInterface = false;
  bool isAnnotation = false;
  bool isEnum = false;
  std::string parent;  // empty for Object
  std::vector<std::string> interfaces;
  std::vector<TCompiledMember> members;

  // The binary name without its package, nested names joined by ".": "Map.Entry".
  std::string Path() const;
  // A local or an anonymous class, or a package's or module's description: no report lists them.
  bool IsUnlisted() const;
};

// The command whose output ReadJavapListing reads, the class files to follow: names in UTF-8,
// which javap would otherwise write in the locale's encoding ("?" for every non-ASCII letter
// where no locale is set).
inline constexpr const char* kJavapListingCommand = "javap -J-Dfile.encoding=UTF-8 -p -v";

// The classes of the output of kJavapListingCommand over class files.
std::vector<TCompiledClass> ReadJavapListing(std::istream& listing);

struct TReportedType {
  std::string path;  // from the report, its simple name; from the scanner, its nesting too
  bool isInterface = false;
  bool hasParent = false;
  std::string parent;
  std::vector<std::string> interfaces;
  std::vector<std::string> members;  // member lines from the first flag on
};

// The types of a report as the class viewer reads it.
std::vector<TReportedType> ReadReport(std::string_view report);

struct TAgreement {
  int items = 0;
  int agreed = 0;
  int compilerMade = 0;  // classes and members the compiler made on its own, no items
  std::vector<std::string> differences;

  void Add(const TAgreement& other);
};

// Compares the classes compiled from one source with the report's types for it.
TAgreement Compare(const std::vector<TCompiledClass>& compiled, const std::vector<TReportedType>& reported);

}  // namespace tovik
