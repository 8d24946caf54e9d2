// Designs opened one right after another, as the start-up reopen, File > Open and File > Reopen do
// them: the window system activates the frame opened first while the second one's picture loads,
// and every step of the open still works on the page being opened.
#include <filesystem>

#include "InspectorFixture.h"
#include "LargeDesigns.h"
#include "designer/JavaType.h"
#include "platform/SysUtils.h"

using namespace designer;

namespace {

class OpeningDesignsTest : public InspectorTest {
 protected:
  // A further frame (noname01, in Info.java) and an application form holding a picture (noname02,
  // in Form.java), both written by the workbench and left open.
  void WriteTwoDesigns() {
    std::filesystem::copy_file(TEST_DATA_DIR "/gif/anim.gif", temp_.File("anim.gif"));
    NewForm(fkSecondaryFrame);
    Drop(ckButton, {20, 20});
    Main().forApplication1Click();
    frame_ = Main().FCurrentFrame.data();
    Activate();
    auto* image = static_cast<TImage*>(Drop(ckImage, {200, 100}));
    image->FileName = "anim.gif";
    image->LoadFromFile(temp_.File("anim.gif"));
    image->PicturePath = temp_.File("anim.gif");
    Drop(ckButton, {20, 20});
    for (int page = 0; page < 2; ++page) {
      AnswerSaveDialog(File(page));
      ASSERT_TRUE(Editor().SavePage(page));
    }
  }
  std::string File(int design) { return temp_.File(design == 0 ? "Info.java" : "Form.java"); }

 public:
  // The three ways of opening both designs again, the first one first.
  void Restart() {
    Main().close();
    workbench::DestroyWorkbenchWindows();
    workbench::CreateWorkbenchWindows();
    Main().Show();
  }
  void OpenBothThroughDialog() {
    Main().CloseAll1Click();
    for (int design = 0; design < 2; ++design) OpenThroughDialog(File(design));
  }
  void OpenBothFromReopen() {
    Main().CloseAll1Click();
    for (int design = 0; design < 2; ++design)
      for (int i = 0; i < Main().Reopen1->Count(); ++i)
        if (Main().Reopen1->Items(i)->Caption() == File(design)) {
          Main().ReopenSubItemClick(Main().Reopen1->Items(i));
          break;
        }
  }

 protected:
  // The page's frame answers as a design surface, and a caption typed into the inspector for it
  // is written into its own page, which is saved.
  void EditCaptionOnSurface(int page, const std::string& caption) {
    frame_ = qobject_cast<TFrame*>(Editor().Page->Pages(page)->Tag());
    ASSERT_NE(frame_, nullptr) << "page " << page << " has no design";
    Activate();
    QWidget* button = frame_->findChild<QWidget*>("Button1");
    ASSERT_NE(button, nullptr);
    Click(button, {5, 5});
    EXPECT_EQ(frame_->FSelected, button) << "a click on the surface of page " << page << " selected nothing";
    Click(frame_, {350, 250});
    Commit("Caption", caption);
    Editor().SelectPage(page);
    EXPECT_TRUE(Editor().SaveFile());
  }
  bool PageHolds(int page, const std::string& text) {
    return Editor().PageEditor(page)->Lines().Text().find(text) != std::string::npos;
  }

  // An applet saved as Big.java, whose design file noname01.jfm is then replaced by the lines.
  void SaveAppletWithDesign(const largedesigns::Lines& design) {
    if (!platform::FileExists(temp_.File("Big.java"))) {
      NewForm(fkApplet);
      AnswerSaveDialog(temp_.File("Big.java"));
      ASSERT_TRUE(Editor().SaveFileAs());
    }
    std::string text;
    for (const std::string& line : design) text += line + "\r\n";
    platform::WriteFileAtomic(temp_.File("noname01.jfm"), text);
  }
  std::string DesignOnDisk() { return platform::ReadFileBytes(temp_.File("noname01.jfm")); }
  TFrame* PageFrame() { return qobject_cast<TFrame*>(Editor().Page->ActivePage()->Tag()); }
};

}  // namespace

TEST_F(OpeningDesignsTest, EveryOpenPathWorksOnThePageBeingOpened) {
  WriteTwoDesigns();
  const struct {
    const char* path;
    void (OpeningDesignsTest::*open)();
  } rows[] = {
      {"the start-up reopen", &OpeningDesignsTest::Restart},
      {"File > Open", &OpeningDesignsTest::OpenBothThroughDialog},
      {"File > Reopen", &OpeningDesignsTest::OpenBothFromReopen},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    (this->*row.open)();
    EXPECT_EQ(LastMessage(), "");
    EXPECT_FALSE(workbench::MarkerLost);
    ASSERT_EQ(Editor().GetPageCount(), 2);
    EXPECT_EQ(Editor().Page->currentIndex(), 1);
    // The design opened last is the current one, which the inspector shows.
    EXPECT_EQ(Main().FCurrentFrame, Editor().Page->Pages(1)->Tag());
    EXPECT_EQ(Inspector().Shown(), Editor().Page->Pages(1)->Tag());
    for (int page = 0; page < 2; ++page) {
      EXPECT_EQ(Editor().GetPageFileName(page), File(page));
      auto* frame = qobject_cast<TFrame*>(Editor().Page->Pages(page)->Tag());
      ASSERT_NE(frame, nullptr) << "page " << page << " has no design";
      EXPECT_EQ(frame->FSourcePage, Editor().Page->Pages(page));
      EXPECT_EQ(frame->Name(), "noname0" + std::to_string(page + 1));
      for (int i = 0; i < Main().Reopen1->Count(); ++i) EXPECT_NE(Main().Reopen1->Items(i)->Caption(), File(page));
    }
    for (int page = 0; page < 2; ++page) {
      const std::string caption = std::string(row.path) + " " + std::to_string(page);
      EditCaptionOnSurface(page, caption);
      EXPECT_TRUE(PageHolds(page, "setTitle(\"" + caption + "\");"));
      EXPECT_FALSE(PageHolds(1 - page, caption));
    }
  }
}

// Reopened at start-up, a design past the limits is refused before any of its surface is built,
// its source opens as plain text and its file stays as it was; one at the limits opens and paints.
TEST_F(OpeningDesignsTest, ADesignPastItsLimitsIsRefusedWholeAndOneAtThemOpens) {
  using namespace largedesigns;
  const struct {
    const char* what;
    Lines design;
    std::string refusal;  // "" when the design opens with its components
    int components;
  } rows[] = {
      {"100,000 Buttons", Design("noname01", Buttons("noname01", 100000)),
       "Button10001 is one component more than the 10000 a design may hold", 0},
      {"10,000 nested Panels", Design("noname01", NestedPanels("noname01", 10000)),
       "Panel102 lies within 101 panels, more than the 100 a design may nest", 0},
      {"10,000 Buttons", Design("noname01", Buttons("noname01", 10000)), "", 10000},
      {"101 nested Panels", Design("noname01", NestedPanels("noname01", 101)), "", 101},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    SaveAppletWithDesign(row.design);
    const std::string design = DesignOnDisk();
    if (!row.refusal.empty()) Modal().Queue(platform::mrOk);
    const size_t shown = Modal().Log().size();
    Restart();
    ASSERT_EQ(Editor().GetPageCount(), 1);
    EXPECT_EQ(Editor().GetPageFileName(0), temp_.File("Big.java"));
    EXPECT_EQ(Active().Lines().Get(0), "// {$R noname01.JFM}");
    EXPECT_FALSE(Active().Modified());
    EXPECT_FALSE(Active().isReadOnly());
    EXPECT_EQ(DesignOnDisk(), design);
    if (row.refusal.empty()) {
      EXPECT_EQ(Modal().Log().size(), shown) << LastMessage();
      ASSERT_NE(PageFrame(), nullptr);
      EXPECT_TRUE(PageFrame()->isVisible());
      EXPECT_EQ(DesignComponentCount(*PageFrame()), row.components);
      EXPECT_FALSE(PageFrame()->grab().isNull());
    } else {
      EXPECT_NE(LastMessage().find("noname01.jfm cannot be read"), std::string::npos) << LastMessage();
      EXPECT_NE(LastMessage().find(row.refusal), std::string::npos) << LastMessage();
      EXPECT_EQ(PageFrame(), nullptr);
      EXPECT_TRUE(Main().findChildren<TFrame*>().isEmpty());
    }
  }
}

// Placing on a design at its limits is refused with the limit named, and nothing is written.
TEST_F(OpeningDesignsTest, APlacementPastTheLimitsIsRefusedAndChangesNothing) {
  using namespace largedesigns;
  const Lines buttons = Design("noname01", Buttons("noname01", 10000));
  const Lines panels = Design("noname01", NestedPanels("noname01", 101));
  const struct {
    const char* what;
    const Lines& design;
    const char* container;  // "" for the frame
    QPoint at;
    std::string refusal;  // "" when the Button is placed
  } rows[] = {
      {"on a frame holding 10,000 components", buttons, "", {20, 20},
       "Button10001 is one component more than the 10000 a design may hold."},
      {"in a panel within 100 panels", panels, "Panel101", {5, 5},
       "Button1 lies within 101 panels, more than the 100 a design may nest."},
      {"in a panel within 99 panels", panels, "Panel100", {0, 0}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    SaveAppletWithDesign(row.design);
    Main().CloseAll1Click();
    OpenThroughDialog(temp_.File("Big.java"));
    frame_ = PageFrame();
    ASSERT_NE(frame_, nullptr);
    Activate();
    const std::string source = Active().Lines().Text();
    const int components = DesignComponentCount(*frame_);
    QWidget* container = *row.container ? frame_->findChild<QWidget*>(row.container) : frame_->ClientArea();
    ASSERT_NE(container, nullptr);
    if (!row.refusal.empty()) Modal().Queue(platform::mrOk);
    QWidget* placed = Drop(ckButton, row.at, container);
    if (row.refusal.empty()) {
      ASSERT_EQ(GetComponentKind(placed), ckButton);
      EXPECT_EQ(placed->parentWidget(), container);
      EXPECT_EQ(DesignComponentCount(*frame_), components + 1);
    } else {
      EXPECT_EQ(LastMessage(), row.refusal);
      EXPECT_EQ(DesignComponentCount(*frame_), components);
      EXPECT_EQ(Active().Lines().Text(), source);
      EXPECT_FALSE(Active().Modified());
    }
  }
}
