// Checks the class viewer's scanner against the compiler. Each folder of Java sources is compiled
// with javac and listed with `javap -p -v`; every source is scanned as tovik scans it, and every
// class, parent, interface and member of the report is compared with the class files
// (CompiledAgreement). Prints each folder's agreement rate and every difference.
//
//   bench_scanner_check                the JDK's java.util, java.io and java.awt, from the JDK's
//                                      lib/src.zip (Debian's openjdk-17-source), compiled in their
//                                      modules; then the scan of a 50 MB source
//   bench_scanner_check FOLDER...      the sources under each folder, compiled as they stand
//   bench_scanner_check --large [TOVIK]  only the 50 MB scan: time and peak memory of the tovik
//                                      program given (the one built beside this check by default)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "CompiledAgreement.h"
#include "JavaScanner.h"

namespace fs = std::filesystem;

namespace {

const char* const kJdkSources = "/usr/lib/jvm/java-17-openjdk-amd64/lib/src.zip";

struct TSourceSet {
  std::string label;
  fs::path root;       // where package folders start
  std::string folder;  // below the root: the sources to check
  std::string module;  // the JDK module the sources are compiled in, if any
};

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The compiled classes of a set by package and source file: "java.util.concurrent/Executors.java".
std::map<std::string, std::vector<tovik::TCompiledClass>> CompiledClasses(const fs::path& classes,
                                                                          const fs::path& work) {
  std::map<std::string, std::vector<tovik::TCompiledClass>> bySource;
  const std::vector<fs::path> files = FilesUnder(classes, ".class");
  const size_t batch = 400;
  for (size_t first = 0; first < files.size(); first += batch) {
    std::string command = tovik::kJavapListingCommand;
    for (size_t i = first; i < std::min(files.size(), first + batch); ++i) command += " " + Quoted(files[i]);
    if (!Run(command + " > " + Quoted(work / "javap.out"))) {
      std::fprintf(stderr, "javap failed\n");
      std::exit(1);
    }
    std::ifstream listing(work / "javap.out");
    for (tovik::TCompiledClass& compiled : tovik::ReadJavapListing(listing)) {
      const std::string package = compiled.name.substr(0, compiled.name.rfind('.') + 1);
      bySource[package + compiled.sourceFile].push_back(std::move(compiled));
    }
  }
  return bySource;
}

tovik::TAgreement CheckSet(const TSourceSet& set, const fs::path& work) {
  const std::vector<fs::path> sources = FilesUnder(set.root / set.folder, ".java");
  const fs::path classes = work / "classes";
  fs::remove_all(classes);
  std::ofstream arguments(work / "javac.args");
  for (const fs::path& source : sources) arguments << source.string() << "\n";
  arguments.close();
  const std::string patch = set.module.empty() ? "" : " --patch-module " + set.module + "=" + Quoted(set.root);
  if (!Run("javac -encoding UTF-8 -nowarn -XDignore.symbol.file -implicit:none -proc:none" + patch +
           " -d " + Quoted(classes) + " @" + Quoted(work / "javac.args") + " > " + Quoted(work / "javac.log") +
           " 2>&1")) {
    std::fprintf(stderr, "%s: javac failed:\n%s", set.label.c_str(), ReadText(work / "javac.log").c_str());
    std::exit(1);
  }
  const auto compiled = CompiledClasses(classes, work);
  tovik::TAgreement total;
  int classCount = 0;
  for (const fs::path& source : sources) {
    std::string package = fs::relative(source.parent_path(), set.root).generic_string();
    std::replace(package.begin(), package.end(), '/', '.');
    const auto found = compiled.find((package == "." ? "" : package + ".") + source.filename().string());
    const std::vector<tovik::TCompiledClass> none;
    const std::vector<tovik::TCompiledClass>& fromSource = found == compiled.end() ? none : found->second;
    std::vector<tovik::TReportedType> reported;
    tovik::ScanTypes(ReadText(source), [&](tovik::TScannedType&& type) {
      std::vector<tovik::TReportedType> read = tovik::ReadReport(type.report);
      for (tovik::TReportedType& one : read) one.path = type.path;
      reported.insert(reported.end(), read.begin(), read.end());
    });
    tovik::TAgreement agreement = tovik::Compare(fromSource, reported);
    for (std::string& difference : agreement.differences)
      difference = fs::relative(source, set.root).string() + ": " + difference;
    total.Add(agreement);
    for (const tovik::TCompiledClass& type : fromSource) classCount += type.IsUnlisted() ? 0 : 1;
  }
  std::printf("%-10s %4zu files, %5d classes, %6d items, %6d agree (%.2f%%); %d made by the compiler alone\n",
              set.label.c_str(), sources.size(), classCount, total.items, total.agreed,
              total.items == 0 ? 100.0 : 100.0 * total.agreed / total.items, total.compilerMade);
  for (const std::string& difference : total.differences) std::printf("    %s\n", difference.c_str());
  return total;
}

// A source of about 50 MB: one class of a million members, each with an array initialiser and a
// method body, as generated tables are.
fs::path WriteLargeSource(const fs::path& work) {
  const fs::path path = work / "Large.java";
  std::ofstream out(path, std::ios::binary);
  out << "public class Large {\n";
  for (int i = 0; out.tellp() < 52 * 1024 * 1024; ++i) {
    out << "  static final int[] t" << i << " = {";
    for (int j = 0; j < i % 40; ++j) out << (j == 0 ? "" : ",") << j;
    out << "};\n  int f" << i << "(int a, int b) { return a + b * " << i << "; }\n";
  }
  out << "}\n";
  return path;
}

void MeasureLargeScan(const fs::path& tovik, const fs::path& work) {
  const fs::path source = WriteLargeSource(work);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(tovik.c_str(), tovik.c_str(), source.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double sourceMb = static_cast<double>(fs::file_size(source)) / (1024 * 1024);
  const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
  std::printf("scan of a %.1f MB source by %s: exit %d, %.2f s, peak memory %.0f MB (%.1f bytes per byte)\n",
              sourceMb, tovik.c_str(), WEXITSTATUS(status), seconds, peakMb, peakMb / sourceMb);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path work = fs::temp_directory_path() / ("scanner_check." + std::to_string(getpid()));
  fs::create_directories(work);
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments[0] == "--large") {
    MeasureLargeScan(arguments.size() > 1 ? fs::path(arguments[1]) : here / "tovik", work);
    fs::remove_all(work);
    return 0;
  }
  std::vector<TSourceSet> sets;
  for (const std::string& folder : arguments) sets.push_back({folder, folder, ".", ""});
  if (sets.empty()) {
    if (!Run(std::string("unzip -q -o ") + kJdkSources + " 'java.base/java/util/*' 'java.base/java/io/*' " +
             "'java.desktop/java/awt/*' -d " + Quoted(work / "jdk"))) {
      std::fprintf(stderr, "cannot unpack %s (Debian's openjdk-17-source)\n", kJdkSources);
      return 1;
    }
    sets = {{"java.util", work / "jdk/java.base", "java/util", "java.base"},
            {"java.io", work / "jdk/java.base", "java/io", "java.base"},
            {"java.awt", work / "jdk/java.desktop", "java/awt", "java.desktop"}};
  }
  tovik::TAgreement total;
  for (const TSourceSet& set : sets) total.Add(CheckSet(set, work));
  std::printf("all        %d items, %d agree (%.2f%%)\n", total.items, total.agreed,
              total.items == 0 ? 100.0 : 100.0 * total.agreed / total.items);
  if (arguments.empty()) MeasureLargeScan(here / "tovik", work);
  fs::remove_all(work);
  return 0;
}
