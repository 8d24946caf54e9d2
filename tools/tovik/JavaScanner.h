#pragma once
// JavaScanner: the declarations of one Java source (classes, interfaces, enums, records and
// annotation types with their parent, implemented interfaces, fields and methods with their
// modifiers), written as the report the class viewer reads. Bodies and initialisers are skipped;
// comments and literals never count as declarations.
//
// The report's own terms: a parent or interface is named as written, without type arguments; each
// declarator of a field is a row of its own with its own array dimensions; a variable-arity
// parameter is an array; an enum or a record has no parent line (the viewer places it under
// Object); an enum's constants are public static final fields of the enum's type; a record's
// components are private final fields, each with its public accessor; members carry the modifiers
// they have, those an interface, an enum or a record gives them included.
#include <functional>
#include <string>
#include <string_view>

namespace tovik {

// One class or interface of a source and its lines of the report.
struct TScannedType {
  std::string path;    // the names of the types it is declared in and its own, joined by "."
  std::string report;  // its header, parent, interface and member lines
};

// Scans a source; `take` gets each type in the order of the report: a type, then the types
// declared in it. Each top-level type is handed on as soon as it ends.
void ScanTypes(std::string_view source, const std::function<void(TScannedType&&)>& take);

// The report text of a Java source text.
std::string ScanReport(std::string_view source);

}  // namespace tovik
