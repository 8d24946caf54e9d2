// The Java code generator dialog run from the Tools menu with scripted answers: the list of
// package members, Generate One and Generate All writing into a temporary package folder, the
// generate log, and failed writes that keep the dialog open.
#include <QTest>
#include <filesystem>

#include "ModellerFixture.h"
#include "modeller/codegen/JavaGen.h"
#include "modeller/ui/GenLog.h"
#include "modeller/ui/JavaGen.h"
#include "platform/SysUtils.h"

using namespace modeller;
using platform::ModalAnswer;
using platform::mrCancel;
using platform::mrOk;
using testsupport::ReadFile;

namespace {

// Each test gets its own empty package folder "geo" in the temporary folder, and PackagePath
// points at it.
class CodeGenerator : public ModellerTest {
 protected:
  void SetUp() override {
    ModellerTest::SetUp();
    package_ = temp_.File("geo");
    std::filesystem::create_directory(package_);
    PackagePath = package_;
  }

  template <class T>
  T* Box(const std::string& name, int left) {
    // Each box is placed on the model graph at the given left edge and y = 40, then given its
    // name.
    auto* box = Make<T>(&Graph());
    box->Place(left, 40, left, 40);
    box->SetName(name);
    return box;
  }
  static void AddAttribute(TGenericType& box, const std::string& type, const std::string& name) {
    auto* attribute = Make<TJavaAttribute>(nullptr);
    attribute->SetType(type);
    attribute->SetName(name);
    box.AddAttribute(attribute);
  }

  // Opens the dialog from the Tools menu; `act` plays the user in it. A run that writes its file
  // shows the generate log, whose lines land in log_.
  // `asked` answers the questions the run asks before it writes.
  void RunGenerator(const std::function<void(TJavaCodeGenerator&)>& act, int result = mrOk,
                    const std::vector<int>& asked = {}) {
    // Answers are queued in the order the windows appear: first the generator dialog, whose
    // callback plays the user; then the questions asked while it runs; and, only for mrOk, the
    // generate log.
    Modal().Queue(ModalAnswer{result, {}, 0, [act](QWidget* window) {
                                act(*dynamic_cast<TJavaCodeGenerator*>(window));
                              }});
    for (int answer : asked) Modal().Queue(answer);
    if (result == mrOk) ExpectLog();
    Main().ToolsJAVACodeGenerator->Click();
  }
  void ExpectLog() {
    // When the log form is shown, log_ is refilled with the text of every line in its list box.
    Modal().Queue(ModalAnswer{mrOk, {}, 0, [this](QWidget* window) {
                                auto& log = *dynamic_cast<TGenerateLogForm*>(window);
                                log_.clear();
                                for (int i = 0; i < log.LogListBox->count(); ++i) log_.push_back(log.LogListBox->Items(i));
                              }});
  }
  static std::vector<std::string> Items(const TJavaCodeGenerator& generator) {
    std::vector<std::string> items;
    for (int i = 0; i < generator.ListBox->count(); ++i) items.push_back(generator.ListBox->Items(i));
    return items;
  }
  // The generator function writes into a string list with "\n" line breaks, so the expected text
  // can be compared with the file's text.
  static std::string Source(const std::function<void(platform::TStringList&)>& write) {
    platform::TStringList list;
    list.LineBreak = "\n";
    write(list);
    return list.Text();
  }
  // Counts the logged modal requests of one kind, such as "MessageBox" or "Form".
  int ModalCount(const std::string& kind) {
    int count = 0;
    for (const auto& request : Modal().Log()) count += request.kind == kind ? 1 : 0;
    return count;
  }

  std::string package_;
  std::vector<std::string> log_;
};

TEST_F(CodeGenerator, EscapeClosesTheGenerator) {
  Modal().Queue(platform::ModalAnswer{platform::mrNone, {}, 0, [](QWidget*) {
                                        // An answer of mrNone means the callback itself must close
                                        // the dialog, here with Escape pressed while the list has
                                        // focus.
                                        TJavaCodeGenerator& generator = *JavaCodeGenerator();
                                        generator.Show();
                                        generator.ListBox->setFocus();
                                        QTest::keyClick(generator.windowHandle(), Qt::Key_Escape);
                                      }});
  EXPECT_EQ(JavaCodeGenerator()->Execute(), platform::mrCancel);
  EXPECT_FALSE(JavaCodeGenerator()->isVisible());
}

TEST_F(CodeGenerator, ListsThePackageMembersAndOffersGenerateOneOnlyForASelection) {
  Box<TJavaClass>("Square", 20);
  Box<TJavaClass>("Hidden", 160)->SetPackageMember(false);
  Box<TJavaInterface>("Shape", 300);
  Make<TComment>(&Graph())->Place(440, 40, 440, 40);
  Box<TJavaInterface>("Secret", 580)->SetPackageMember(false);

  RunGenerator(
      [this](TJavaCodeGenerator& generator) {
        // The class and the interface marked as non-members, and the comment box, are left out.
        // The members keep the order they were added to the graph.
        EXPECT_EQ(Items(generator), (std::vector<std::string>{"Square", "Shape"}));
        EXPECT_EQ(generator.DirectoryListBox->Directory(), package_) << "the package path is the destination";
        EXPECT_FALSE(generator.GenerateOneButton->isEnabled());
        EXPECT_TRUE(generator.GenerateAllButton->isEnabled());
        generator.ListBox->item(1)->setSelected(true);
        EXPECT_TRUE(generator.GenerateOneButton->isEnabled());
        generator.ListBox->item(1)->setSelected(false);
        EXPECT_FALSE(generator.GenerateOneButton->isEnabled());
      },
      mrCancel);

  Graph().Clear();
  PackagePath.clear();
  RunGenerator(
      [this](TJavaCodeGenerator& generator) {
        // The member list is built again on each showing, so after the graph is cleared it is
        // empty.
        EXPECT_TRUE(Items(generator).empty()) << "the list is filled afresh each time";
        EXPECT_FALSE(generator.GenerateOneButton->isEnabled());
        // With PackagePath empty, the folder list keeps the folder it was showing before.
        EXPECT_EQ(generator.DirectoryListBox->Directory(), package_) << "an empty path leaves the folder";
      },
      mrCancel);
  EXPECT_FALSE(std::filesystem::exists(package_ + "/Square.java")) << "cancel writes nothing";
}

// Each showing lists the destination folder as it is then: with the package path as destination,
// and with no package path, where the folder shown before stays.
TEST_F(CodeGenerator, TheFolderListShowsTheFolderAsItIsAtEachShowing) {
  // The first row has the package folder as its path and the second has none. Each row makes a new
  // subfolder after one showing and checks that the next showing lists it.
  const std::pair<std::string, std::string> rows[] = {{package_, "made1"}, {"", "made2"}};
  for (const auto& [path, name] : rows) {
    const std::string made = package_ + "/" + name;
    // The first run sets the folder list to the package folder. The subfolder is made only after
    // that, so it can appear only if the next showing lists the folder again.
    RunGenerator([&](TJavaCodeGenerator& generator) { generator.DirectoryListBox->SetDirectory(package_); }, mrCancel);
    std::filesystem::create_directory(made);
    PackagePath = path;
    RunGenerator(
        [&](TJavaCodeGenerator& generator) {
          const TDirectoryListBox& folders = *generator.DirectoryListBox;
          EXPECT_EQ(folders.Directory(), package_);
          const QListWidgetItem* last = folders.item(folders.count() - 1);
          // The last item's UserRole data holds the full path of the folder just made.
          EXPECT_EQ(last->data(Qt::UserRole).toString().toStdString(), made) << "package path \"" << path << "\"";
        },
        mrCancel);
  }
}

TEST_F(CodeGenerator, GenerateOneWritesTheFocusedTypeAndShowsItsWarnings) {
  auto* square = Box<TJavaClass>("Square", 20);
  auto* shape = Box<TJavaInterface>("Shape", 300);
  // The attribute type "int[]" brings a warning. The Shape attribute is not written, so it brings
  // none.
  AddAttribute(*square, "int[]", "sides");
  AddAttribute(*shape, "int", "size$");
  // A warning left from before must not reach this run's log, which shows only the run's own
  // warning.
  GenerateWarnings.Add("an old warning");

  RunGenerator([](TJavaCodeGenerator& generator) {
    generator.ListBox->item(0)->setSelected(true);
    generator.ListBox->item(1)->setSelected(true);
    // Both items are selected, and NoUpdate moves the current row to Square without changing that
    // selection. Generate One writes only Square.
    generator.ListBox->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    generator.GenerateOneButton->click();
    EXPECT_EQ(generator.ModalResult(), mrOk) << "the dialog closes";
    EXPECT_EQ(generator.OutputLines, nullptr) << "the run's text is freed";
  });

  EXPECT_EQ(log_, (std::vector<std::string>{"Messages : Java Code Generator", "warning : \"int[]\" is invalid identifier.",
                                            "Generated with 1 Warnnings."}));
  EXPECT_FALSE(std::filesystem::exists(package_ + "/Shape.java")) << "only the focused item is written";
  EXPECT_EQ(ReadFile(package_ + "/Square.java"), Source([square](auto& list) { GenerateTypeSource(list, square); }));
  EXPECT_NE(ReadFile(package_ + "/Square.java").find("class Square {\n        int[] sides;\n}\n"), std::string::npos);
}

TEST_F(CodeGenerator, GenerateAllWritesEveryMemberIntoAFileNamedAfterTheModel) {
  Box<TJavaClass>("Square", 20);
  Box<TJavaInterface>("Shape", 300);
  ModelFileName = temp_.File("shapes.zel");
  testsupport::WriteFile(package_ + "/shapes.java", "old text");

  // A file the dialog did not write is replaced only on Yes; one it wrote, as it left it, unasked.
  const auto generateAll = [](TJavaCodeGenerator& generator) { generator.GenerateAllButton->click(); };
  // The answer No keeps the old file. The dialog's result is mrCancel, so no generate log is
  // expected.
  RunGenerator(generateAll, mrCancel, {platform::mrNo});
  EXPECT_EQ(LastMessage(), "There exists\r " + package_ + "/shapes.java .\rOverwrite it ?");
  EXPECT_EQ(ReadFile(package_ + "/shapes.java"), "old text");
  // The answer Yes replaces the file, and the log reports a full generation.
  RunGenerator(generateAll, mrOk, {platform::mrYes});
  EXPECT_EQ(log_, (std::vector<std::string>{"Messages : Java Code Generator", "Generated Completely."}));
  EXPECT_EQ(ReadFile(package_ + "/shapes.java"), Source([](auto& list) { GeneratePackageSource(list); }))
      << "an existing file is replaced";
  const size_t shown = Modal().Log().size();
  RunGenerator(generateAll);
  EXPECT_EQ(Modal().Log().size(), shown + 2) << "the dialog and the log, no question";

  ModelFileName.clear();
  Graph().Clear();
  RunGenerator([](TJavaCodeGenerator& generator) { generator.GenerateAllButton->click(); });
  // With no model file name, the file is named noname.java. An empty graph gives only the file
  // header.
  std::string unnamed = ReadFile(package_ + "/noname.java");
  EXPECT_EQ(unnamed, Source([](auto& list) { WriteFileHeader(list); })) << "a model without members gives the banner";
}

TEST_F(CodeGenerator, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  Box<TJavaClass>("Square", 20);
  // package_ is temp_/geo, so a type named "../Escape" would resolve to temp_/Escape.java, outside
  // the package folder.
  Box<TJavaClass>("../Escape", 160);
  ASSERT_TRUE(testsupport::MakeFolderReadOnly(package_));

  Modal().Queue(ModalAnswer{mrCancel, {}, 0, [](QWidget* window) {
                              auto& generator = *dynamic_cast<TJavaCodeGenerator*>(window);
                              generator.GenerateAllButton->click();
                              EXPECT_EQ(generator.ModalResult(), platform::mrNone) << "the dialog stays open";
                              // Generate All has failed. Then the second item, "../Escape", is
                              // selected and made current, and Generate One fails as well.
                              generator.ListBox->item(1)->setSelected(true);
                              generator.ListBox->setCurrentRow(1, QItemSelectionModel::NoUpdate);
                              generator.GenerateOneButton->click();
                              EXPECT_EQ(generator.ModalResult(), platform::mrNone);
                            }});
  Modal().Queue(mrOk);  // the two error boxes
  Modal().Queue(mrOk);
  Main().ToolsJAVACodeGenerator->Click();
  // The folder is made writable again once the dialog is done, before the checks.
  testsupport::MakeFolderWritable(package_);

  EXPECT_EQ(ModalCount("MessageBox"), 2);
  EXPECT_NE(LastMessage().find("Escape.java"), std::string::npos) << LastMessage();
  // The only form shown is the generator itself; neither failure opened the generate log.
  EXPECT_EQ(ModalCount("Form"), 1) << "no generate log after a failed write";
  EXPECT_FALSE(std::filesystem::exists(package_ + "/noname.java"));
  EXPECT_FALSE(std::filesystem::exists(temp_.File("Escape.java"))) << "a name cannot leave the folder";
  EXPECT_TRUE(std::filesystem::is_empty(package_));
}

}  // namespace

TEST_F(CodeGenerator, TheDestinationListWalksIntoSubfoldersAndRefusesMissingOnes) {
  std::filesystem::create_directory(package_ + "/shapes");
  PackagePath = package_ + "/missing";
  RunGenerator(
      [this](TJavaCodeGenerator& generator) {
        TDirectoryListBox& folders = *generator.DirectoryListBox;
        // A package path that does not exist is not taken as the folder.
        EXPECT_NE(folders.Directory(), package_ + "/missing") << "a missing package path is not taken";
        ASSERT_TRUE(folders.SetDirectory(package_));
        // SetDirectory returns false for a folder that does not exist and leaves the current
        // folder as it was.
        EXPECT_FALSE(folders.SetDirectory(package_ + "/missing"));
        EXPECT_EQ(folders.Directory(), package_);
        QListWidgetItem* last = folders.item(folders.count() - 1);
        // The subfolder's text is indented, so it is trimmed before it is compared.
        EXPECT_EQ(last->text().trimmed().toStdString(), "shapes");
        emit folders.itemDoubleClicked(last);
        EXPECT_EQ(folders.Directory(), package_ + "/shapes");
        // Double-clicking the first item goes to the root folder "/".
        emit folders.itemDoubleClicked(folders.item(0));
        EXPECT_EQ(folders.Directory(), "/");
      },
      mrCancel);
}
