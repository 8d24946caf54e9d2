/*
 * Holds the program-wide state of the open design: its graph, descriptive and package fields, tool
 * paths, fonts and sizes, the settings file and the generation warnings, and reads and writes a
 * model. A model file holds title, author, comments, package name, path and imports, then the
 * graph object. Loading gathers all of these into a TModelRead and replaces the globals only once
 * the whole read has succeeded. InitGlobals resets the defaults and opens the settings, and
 * DoneGlobals releases the graph and settings. Hierarchy queries reuse the index of a running
 * generation over the graph or build one for the query.
 */
#include "modeller/model/Globals.h"

#include "modeller/model/Concepts.h"
#include "modeller/model/ModelIndex.h"

namespace modeller {

std::unique_ptr<TGraph> TheGraph;

std::string DesignTitle;
std::string DesignAuthor;
std::string ModelFileName;
platform::TKnownFile ModelFile;
platform::TStringList DesignComments;
std::string PackageName;
std::string PackagePath;
platform::TStringList PackageImports;

std::string JavaCompilerPath;
std::string JavaInterpreterPath;
bool GenIncludeImpl = true;
bool GenIncludeCmmt = true;
// Eight spaces, matching SetIndent(8) in InitGlobals.
std::string IndentString(8, ' ');
platform::TFont BrowserFont{"Courier New", 10, platform::clWindowText};
platform::TColor BrowserColor = platform::clWhite;
platform::TFont DiagramFont{"Arial", 10, platform::clWindowText};
int DiagramWidth = 1500;
int DiagramHeight = 2000;
platform::TFont EditorFont{"Courier New", 10, platform::clWindowText};
platform::TColor EditorColor = platform::clWhite;

platform::TStringList GenerateWarnings;

namespace {

// The settings live in a function-local static made either lazily by SettingsIniFile or anew by
// InitGlobals.
std::unique_ptr<platform::TIniFile>& SettingsSlot() {
  static std::unique_ptr<platform::TIniFile> settings;
  return settings;
}

// A design as read from a file, before it replaces the current one.
struct TModelRead {
  std::string Title;
  std::string Author;
  platform::TStringList Comments;
  std::string PackageName;
  std::string PackagePath;
  platform::TStringList Imports;
  std::unique_ptr<TGraph> Graph;
};

std::unique_ptr<TGraph> ReadGraph(TRider& rider) {
  // The graph is the top object, so it is read with no owner.
  rider.SetOwner(nullptr);
  std::unique_ptr<TStorable> read(rider.ReadObject());
  auto* graph = dynamic_cast<TGraph*>(read.get());
  if (graph == nullptr) throw ERiderReadError("The model holds no diagram!");
  // The pointer is released only after the cast succeeds; otherwise the unique_ptr deletes the
  // read object as the exception leaves.
  read.release();
  return std::unique_ptr<TGraph>(graph);
}

TModelRead ReadModel(TRider& rider) {
  TModelRead model;
  model.Title = rider.ReadString();
  model.Author = rider.ReadString();
  ReadLines(rider, model.Comments);
  model.PackageName = rider.ReadString();
  model.PackagePath = rider.ReadString();
  ReadLines(rider, model.Imports);
  model.Graph = ReadGraph(rider);
  // A freshly read graph starts unmodified.
  model.Graph->Modified = false;
  return model;
}

// Answers a query with the index of the open generation run over the graph, or with one built for
// this query alone.
template <class Query>
auto WithIndex(const TGraph* graph, const Query& query) {
  // A running index is reused; otherwise a temporary one is built and dropped for each query.
  if (const TModelIndex* running = RunningIndex(graph)) return query(*running);
  return query(TModelIndex(graph));
}

// Only ASCII letters and underscore may start an identifier; digits may follow.
bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }

}  // namespace

std::string SettingsFileName() {
  return platform::IncludeTrailingPathDelimiter(platform::UserConfigFolder()) + "zelvory/zelvory.ini";
}

platform::TIniFile& SettingsIniFile() {
  auto& settings = SettingsSlot();
  // Made on first use if InitGlobals has not made it.
  if (settings == nullptr) settings = std::make_unique<platform::TIniFile>(SettingsFileName());
  return *settings;
}

void InitGlobals() {
  DesignTitle.clear();
  DesignAuthor.clear();
  ModelFileName.clear();
  ModelFile = {};
  DesignComments.Clear();
  PackageName.clear();
  PackagePath.clear();
  PackageImports.Clear();
  JavaCompilerPath.clear();
  JavaInterpreterPath.clear();
  GenIncludeImpl = true;
  GenIncludeCmmt = true;
  BrowserFont = platform::TFont{"Courier New", 10, platform::clWindowText};
  BrowserColor = platform::clWhite;
  DiagramFont = platform::TFont{"Arial", 10, platform::clWindowText};
  DiagramWidth = 1500;
  DiagramHeight = 2000;
  EditorFont = platform::TFont{"Courier New", 10, platform::clWindowText};
  EditorColor = platform::clWhite;
  GenerateWarnings.Clear();
  SetIndent(8);
  // Replaces any settings object made before.
  SettingsSlot() = std::make_unique<platform::TIniFile>(SettingsFileName());
}

void DoneGlobals() {
  TheGraph.reset();
  SettingsSlot().reset();
  DesignTitle.clear();
  DesignAuthor.clear();
  ModelFileName.clear();
  ModelFile = {};
  DesignComments.Clear();
  PackageName.clear();
  PackagePath.clear();
  PackageImports.Clear();
  GenerateWarnings.Clear();
}

void NewModel() {
  if (TheGraph != nullptr) {
    // A new model keeps the graph object and the package fields, emptying only the graph's
    // contents and the design fields.
    TheGraph->Clear();
    TheGraph->Modified = false;
  }
  DesignTitle.clear();
  DesignAuthor.clear();
  ModelFileName.clear();
  ModelFile = {};
  DesignComments.Clear();
}

void WriteModel(TRider& rider) {
  rider.WriteString(DesignTitle);
  rider.WriteString(DesignAuthor);
  WriteLines(rider, DesignComments);
  rider.WriteString(PackageName);
  rider.WriteString(PackagePath);
  WriteLines(rider, PackageImports);
  if (TheGraph != nullptr) {
    // Without a graph an empty one is written, so ReadGraph always finds a diagram.
    rider.WriteObject(TheGraph.get());
  } else {
    TGraph empty;
    rider.WriteObject(&empty);
  }
}

void SaveModel() { SaveModel(ModelFileName); }

void SaveModel(const std::string& fileName) {
  TFileRider rider(fileName, rmWrite);
  WriteModel(rider);
  ModelFile = {fileName, rider.Save(ModelFile.StampFor(fileName))};
  // The name is recorded only after the save has succeeded.
  ModelFileName = fileName;
  if (TheGraph != nullptr) TheGraph->Modified = false;
}

void LoadModel(const std::string& fileName) {
  TFileRider rider(fileName, rmRead);
  LoadModel(rider, fileName);
  // The inner load clears ModelFile; the file's stamp is recorded here once the read has finished.
  ModelFile = {fileName, rider.Stamp()};
}

void LoadModel(TRider& rider, const std::string& fileName) {
  TModelRead model = ReadModel(rider);
  DesignTitle = std::move(model.Title);
  DesignAuthor = std::move(model.Author);
  DesignComments = std::move(model.Comments);
  PackageName = std::move(model.PackageName);
  PackagePath = std::move(model.PackagePath);
  PackageImports = std::move(model.Imports);
  TheGraph = std::move(model.Graph);
  ModelFileName = fileName;
  ModelFile = {};
}

bool IsDirectSuperclass(const TGraph* graph, const TObj* super, const TObj* sub) {
  if (graph == nullptr) return false;
  return WithIndex(graph, [&](const TModelIndex& index) {
    int superIndex = index.IndexOf(super);
    // A super that is not in the graph gives -1 and so false.
    return superIndex >= 0 && index.IsDirect(superIndex, index.IndexOf(sub));
  });
}

bool IsDirectSuperclass(const TObj* super, const TObj* sub) { return IsDirectSuperclass(TheGraph.get(), super, sub); }

int SuperclassCount(const TGraph* graph, const TObj* sub) {
  if (graph == nullptr) return 0;
  return WithIndex(graph, [&](const TModelIndex& index) {
    return static_cast<int>(index.DirectSupertypes(index.IndexOf(sub)).size());
  });
}

int SuperclassCount(const TObj* sub) { return SuperclassCount(TheGraph.get(), sub); }

bool IsAncestor(const TGraph* graph, const TObj* a, const TObj* b) {
  if (graph == nullptr) return false;
  return WithIndex(graph, [&](const TModelIndex& index) {
    int aIndex = index.IndexOf(a);
    int bIndex = index.IndexOf(b);
    return aIndex >= 0 && bIndex >= 0 && index.IsAncestor(aIndex, bIndex);
  });
}

bool IsAncestor(const TObj* a, const TObj* b) { return IsAncestor(TheGraph.get(), a, b); }

void CheckIdentifier(const std::string& text) {
  // Empty text is accepted without a warning.
  if (text.empty()) return;
  bool valid = IsIdentifierStart(text[0]);
  for (size_t i = 1; valid && i < text.size(); ++i) valid = IsIdentifierPart(text[i]);
  // Example: "2x" fails at its first character and adds a warning; "_x2" passes.
  if (!valid) GenerateWarnings.Add("warning : \"" + text + "\" is invalid identifier.");
}

// Zero or a negative count gives no indentation.
void SetIndent(int n) { IndentString = n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

}  // namespace modeller
