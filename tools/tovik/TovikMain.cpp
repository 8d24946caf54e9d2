// tovik FILE: scans the Java source FILE and writes "Tovik.out" beside it. Exit codes: 0 done,
// 1 no file name given, -1 the source cannot be read, -2 the report cannot be written.
#include <filesystem>
#include <fstream>
#include <string>

#include "JavaScanner.h"

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  const std::string source = argv[1];
  // Only regular files: a named pipe or a device would hold the scan, and the workbench waiting for it.
  std::error_code failed;
  if (!std::filesystem::is_regular_file(source, failed)) return -1;
  std::ifstream in(source, std::ios::binary);
  if (!in) return -1;
  // The source is read whole, once, into a text of its size; the report is written type by type
  // as the scan finds them.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0);
  if (size < 0) return -1;
  std::string text(static_cast<size_t>(size), '\0');
  if (!in.read(text.data(), size)) return -1;
  const size_t slash = source.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : source.substr(0, slash + 1);
  const std::string report = folder + "Tovik.out";
  if (std::filesystem::exists(report, failed) && !std::filesystem::is_regular_file(report, failed)) return -2;
  std::ofstream out(report, std::ios::binary | std::ios::trunc);
  if (!out) return -2;
  tovik::ScanTypes(text, [&](tovik::TScannedType&& type) { out << type.report; });
  out.close();
  return out ? 0 : -2;
}
