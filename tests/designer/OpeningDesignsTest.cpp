// Designs opened one right after another, as the start-up reopen, File > Open and File > Reopen do
// them: the window system activates the frame opened first while the second one's picture loads,
// and every step of the open still works on the page being opened.
#include <filesystem>

#include "InspectorFixture.h"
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
