// The scanner tovik run as the workbench runs it, on real Java files: the report text exactly, its
// exit codes, and for each construct of the language its agreement with what javac compiled of the
// same source, as javap lists it.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CompiledAgreement.h"
#include "TestSupport.h"
#include "platform/SysUtils.h"

using namespace std::string_literals;
using testsupport::ReadFile;
using testsupport::RunShell;
using testsupport::WriteFile;

// Helpers for the tests below; both work in the temporary folder `temp_` that the base fixture
// provides, and the scanner writes `Tovik.out` into the folder of the source it is given.
class TovikTest : public testsupport::ScriptedTest {
 protected:
  // The exit code as the scanner gave it (-1 and -2 arrive as 255 and 254).
  int Tovik(const std::string& arguments) {
    // The binary's path is quoted so that a space in `TEST_BIN_DIR` survives the shell, but
    // `arguments` go through as they are, so callers quote each file path themselves.
    int status = std::system((std::string("\"") + TEST_BIN_DIR + "/tovik\" " + arguments).c_str());
    // `WEXITSTATUS` keeps only the low eight bits of the code, so a negative return from the
    // scanner arrives as an unsigned byte.
    int code = WEXITSTATUS(status);
    // Any byte from 128 to 255 is read as the signed value it came from. For example, 254 becomes
    // 254 - 256 = -2, while 0 to 127 pass unchanged.
    return code > 127 ? code - 256 : code;
  }
  // Writes the source under `name`, runs the scanner on it and returns the report it left beside
  // the source. Each call overwrites the report of the one before.
  std::string Scan(const std::string& name, const std::string& source) {
    const std::string file = temp_.File(name);
    WriteFile(file, source);
    // This is an `EXPECT`, not an `ASSERT`, so a failing run still goes on to read whatever
    // `Tovik.out` holds.
    EXPECT_EQ(Tovik("\"" + file + "\""), 0);
    return ReadFile(temp_.File("Tovik.out"));
  }
};

// The expected text shows the report order: a class's own members first, then each nested class as
// a class of its own. That is why `Inner` follows `peer()`, even though it is declared before it.
TEST_F(TovikTest, ClassesWithParentsInterfacesAndFlaggedMembers) {
  // The file name holds a space and differs from the class name. The braces and keywords inside
  // comments, strings and the `'}'` char are traps that must not yield classes or members.
  EXPECT_EQ(Scan("My Frame.java",
                 "package demo;\nimport java.awt.*;\n\n"
                 "/* class Fake extends Nothing { int x; } */\n"
                 "public class MyFrame extends java.awt.Frame implements Runnable, java.io.Serializable {\n"
                 "  // int commented;\n"
                 "  private static final String TITLE = \"Class = \\\"quoted\\\" { int trap; }\";\n"
                 "  protected int width, height = 3;\n"
                 "  int[] data = {1, 2, 3};\n"
                 "  public MyFrame(String title) { super(title); char c = '}'; }\n"
                 "  public static void main(String[] args) { new MyFrame(TITLE).show(); }\n"
                 "  public synchronized void run() { if (true) { } }\n"
                 "  abstract java.util.Vector<String> items(int a, Map<String, Integer> m) throws IOException;\n"
                 "  static { System.out.println(\"}\"); }\n"
                 "  class Inner extends MyFrame { private long count; }\n"
                 "  final native int peer();\n"
                 "}\n\n"
                 "interface Shape extends Cloneable {\n  int SIDES = 4;\n  double area();\n}\n"),
            "Class = MyFrame\n"
            "parent = java.awt.Frame\n"
            "interface = Runnable\n"
            "interface = java.io.Serializable\n"
            "\tsfv--l----String TITLE\n"
            "\t---t-l----int width\n"
            "\t---t-l----int height\n"
            "\t-----l---pint[] data\n"
            "\t----u-m---MyFrame(String title)\n"
            "\ts---u-m---void main(String[] args)\n"
            "\t----u-m-y-void run()\n"
            "\t------ma-pjava.util.Vector<String> items(int a, Map<String, Integer> m)\n"
            "\t-f----m--pint peer()\n"
            "Class = Inner\n"
            "parent = MyFrame\n"
            "\t--v--l----long count\n"
            "Interface = Shape\n"
            "interface = Cloneable\n"
            "\tsf--ul----int SIDES\n"
            "\t----u-ma--double area()\n");
}

TEST_F(TovikTest, AnEmptySourceGivesAnEmptyReportAndFailuresGiveTheirCodes) {
  // A declaration inside a comment is not reported, so a file with nothing else gives a report of
  // no bytes at all.
  EXPECT_EQ(Scan("Empty.java", "// nothing declared here: class X {}\n"), "");
  // The source is cut off inside a parameter list. The scanner still reports what it saw, and the
  // broken method shows with empty parentheses.
  EXPECT_EQ(Scan("Cut.java", "public class Cut extends Applet {\n  int a;\n  void f( {\n"),
            "Class = Cut\nparent = Applet\n\t-----l---pint a\n\t------m--pvoid f()\n");
  // A name in a Latin-1 source is reported in UTF-8, without the control characters of Latin-1.
  EXPECT_EQ(Scan("Latin.java", "class Latin { int gr\xF6\xDF" "e, a\x85" "b; }\n"),
            "Class = Latin\n\t-----l---pint gr\xC3\xB6\xC3\x9F" "e\n\t-----l---pint ab\n");
  // Types and type arguments nested past any compiler's depth are passed over, not followed down.
  std::string deep = "class Deep { java.util.List<";
  // The initial `List<` plus 100000 more makes 100001 opening brackets, which the 100001 `>` below
  // close exactly, so `list` and `after` are fields of `Deep`.
  for (int i = 0; i < 100000; ++i) deep += "java.util.List<";
  deep += std::string(100001, '>') + " list; int after;";
  // The 100000 nested classes are closed by 100000 braces. The final `}` closes `Deep`, so `last`
  // belongs to it.
  for (int i = 0; i < 100000; ++i) deep += "class Inner {";
  deep += std::string(100000, '}') + " int last; }\n";
  const std::string deepReport = Scan("Deep.java", deep);
  // Only the first 12 characters are compared, the length of "Class = Deep". The nested classes'
  // own lines are not checked, only that scanning resumes after them.
  EXPECT_EQ(deepReport.substr(0, 12), "Class = Deep");
  EXPECT_NE(deepReport.find("\t-----l---pint after\n"), std::string::npos);
  EXPECT_NE(deepReport.find("\t-----l---pint last\n"), std::string::npos);
  // With no file argument at all, the code is 1.
  EXPECT_EQ(Tovik(""), 1);
  // A source that does not exist gives -1, which the wait status carried as 255.
  EXPECT_EQ(Tovik("\"" + temp_.File("missing.java") + "\""), -1);
  const std::string locked = temp_.File("locked/");
  std::filesystem::create_directories(locked);
  WriteFile(locked + "A.java", "class A {}\n");
  // The report path exists as a folder, so writing the report fails after the scan itself
  // succeeds.
  std::filesystem::create_directories(locked + "Tovik.out");  // a folder where the report should go
  EXPECT_EQ(Tovik("\"" + locked + "A.java\""), -2);
}

// Each source is compiled by javac and its classes listed by javap; the scanner's report of it must
// agree with every class, parent, interface and member, and carry no control character.
TEST_F(TovikTest, EachConstructAgreesWithWhatTheCompilerMadeOfIt) {
  // `file` is both the name written to disk and the name matched against each compiled class's
  // source file; `name` only labels failure messages.
  struct TConstruct {
    const char* name;
    const char* file;
    std::string source;
  };
  // The last source is built with the `s` suffix so that its embedded `\0` byte is kept in the
  // string rather than ending it.
  const TConstruct constructs[] = {
      {"type arguments of parents and interfaces", "MyStack.java",
       "import java.util.*;\npublic class MyStack extends Vector<String> implements Comparable<MyStack>,\n"
       "    java.util.function.Supplier<Map<String, java.lang.Object>> {\n"
       "  public int compareTo(MyStack o) { return 0; }\n  public Map<String, Object> get() { return null; }\n}\n"
       "class Table<K, V> extends AbstractMap<K, V> { public Set<Map.Entry<K, V>> entrySet() { return null; } }\n"},
      {"commas in an initialiser", "Maps.java",
       "import java.util.*;\nclass Maps {\n"
       "  private static final Map<String, Integer> map = new HashMap<String, Integer>(), other = Map.<String, Integer>of();\n"
       "  static int a = 1, b = a < 2 ? 3 : 4, c[] = {a, b};\n  boolean d = a < b, e = c.length > 1;\n"
       "  java.util.function.Supplier<Map<String, Integer>> make = HashMap<String, Integer>::new, again = make;\n"
       "  Runnable task = new Runnable() { public void run() { class Local { int x, y; } } };\n}\n"},
      {"declarators and variable arity", "Old.java",
       "class Old {\n  int a[], b, c[][];\n  int rows()[] { return null; }\n  int[] grid()[] { return null; }\n"
       "  void f(String args[], Object... rest) {}\n  static <T extends Comparable<? super T>> T max(java.util.List<? extends T> l) { return null; }\n}\n"},
      {"enums", "Planet.java",
       "enum Planet implements Runnable {\n  MERCURY(3.3e+23), EARTH(5.976e+24) { public String toString() { return \"home\"; } };\n"
       "  private final double mass;\n  Planet(double mass) { this.mass = mass; }\n  public void run() {}\n"
       "  enum Moon { LUNA, }\n  interface Orbit { }\n}\n"},
      {"records", "Point.java",
       "public record Point(int x, int y) implements Comparable<Point> {\n  public Point { }\n"
       "  public int x() { return x; }\n  static Point origin;\n  public int compareTo(Point o) { return 0; }\n"
       "  record Pair<A>(A first, java.util.List<A>... rest) { }\n}\n"},
      {"text blocks and literals", "Texts.java",
       "class Texts {\n  String s = \"\"\"\n    int phantom() { \\\"\"\"\n    \"\"\";\n  char c = '\"';\n"
       "  String t = \"} class Fake {\";\n  int real;\n  double n = 0x1.8p-3 > 1e-3 ? 1_000L : .5f;\n}\n"},
      {"interface methods and annotation types", "Duties.java",
       "interface Duties {\n  int LIMIT = 3;\n  void plain();\n  default void usual() {}\n"
       "  static Duties make() { return null; }\n  private void helper() {}\n  private static void tool() {}\n"
       "  @interface Tag { int value() default 1; String[] names() default {}; }\n}\n"},
      {"sealed types, annotations, receivers and inner classes", "Sealed.java",
       "abstract sealed class Sealed<T> permits Sealed.One, Sealed.Two {\n"
       "  @Deprecated(since = \"1\") abstract @SuppressWarnings(\"x\") Object make(Sealed<T> this, final int n)\n"
       "      throws Exception;\n  static final class One extends Sealed<String> { Object make(int n) { return null; } }\n"
       "  static non-sealed class Two extends Sealed<Integer> {\n    Object make(int n) { return null; }\n"
       "    class Inner { Inner(Two Two.this, int x) {} }\n  }\n  class Node { }\n  Node first;\n}\n"},
      {"Unicode escapes and ignorable characters", "Escapes.java",
       "class Escapes {\n  int caf\\u00e9;\n  int a\0b\x01;\n  // \\u000a int seen;\n  int \\u0062c, \\uuu0064e;\n"
       "  String s = \"\\u005c\"\";\n}\n"s},
  };
  // One compile and one listing for all: each file's classes are told apart by their source file.
  const std::string folder = temp_.File("constructs/");
  // `javac` writes its class files into `classes`, keeping them apart from the sources and from
  // the report files.
  std::filesystem::create_directories(folder + "classes");
  // Each name is added with a leading space, so the list joins directly after "-d classes" in the
  // command below.
  std::string files;
  for (const TConstruct& construct : constructs) {
    WriteFile(folder + construct.file, construct.source);
    files += std::string(" ") + construct.file;
  }
  // All sources are compiled in one call. Compiler errors go to `javac.err`, and its text is shown
  // when the compile fails, which stops the test.
  ASSERT_EQ(RunShell("cd '" + folder + "' && javac -d classes" + files + " 2> javac.err"), 0)
      << ReadFile(folder + "javac.err");
  // The listing command comes from `CompiledAgreement.h`; every class file is listed into one text
  // file.
  ASSERT_EQ(RunShell("cd '" + folder + "' && " + tovik::kJavapListingCommand + " classes/*.class > javap.txt"), 0);
  std::ifstream listing(folder + "javap.txt");
  const std::vector<tovik::TCompiledClass> compiled = tovik::ReadJavapListing(listing);
  // Each source is scanned on its own, and its report is read straight after, before the next run
  // overwrites `Tovik.out`.
  for (const TConstruct& construct : constructs) {
    ASSERT_EQ(Tovik("\"" + folder + construct.file + "\""), 0) << construct.name;
    const std::string report = ReadFile(folder + "Tovik.out");
    std::vector<tovik::TCompiledClass> fromFile;
    // Compiled classes are matched to a source by the source file recorded for them. Nested
    // classes and extra top-level ones, such as `Table` beside `MyStack`, therefore land with
    // their own file.
    for (const tovik::TCompiledClass& type : compiled)
      if (type.sourceFile == construct.file) fromFile.push_back(type);
    const tovik::TAgreement agreement = tovik::Compare(fromFile, tovik::ReadReport(report));
    std::string differences;
    for (const std::string& difference : agreement.differences) differences += "\n  " + difference;
    EXPECT_TRUE(agreement.differences.empty()) << construct.name << differences << "\n" << report;
    // Requiring more than three items stops a file from passing when almost nothing was compared,
    // which would also give zero differences.
    EXPECT_GT(agreement.items, 3) << construct.name;
    // Each byte must be a tab, a newline or at least 0x20. The cast to `unsigned char` lets UTF-8
    // bytes of 0x80 and above pass, since as a signed `char` they would be negative.
    for (const char c : report)
      EXPECT_TRUE(c == '\t' || c == '\n' || static_cast<unsigned char>(c) >= 0x20) << construct.name << ": " << int(c);
  }
}
