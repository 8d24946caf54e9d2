// The main window: the windows made at start-up and on first use, the model commands with their save
// question, patterns, keys, inspection on double click, the splash timer, printing and the settings
// file on close.
#include <QKeyEvent>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "Keys.h"
#include "ModellerFixture.h"
#include "modeller/ui/About.h"
#include "modeller/ui/Browser.h"
#include "modeller/ui/ClassIns.h"
#include "modeller/ui/CodeView.h"
#include "modeller/ui/DsgnInfo.h"
#include "modeller/ui/Editor.h"
#include "modeller/ui/GenLog.h"
#include "modeller/ui/Options.h"
#include "modeller/ui/Translators.h"
#include "modeller/ui/Splash.h"
#include "platform/Canvas.h"
#include "platform/Launcher.h"
#include "platform/Printing.h"

using namespace modeller;
using platform::ModalAnswer;
using platform::mrCancel;
using platform::mrNo;
using platform::mrOk;
using platform::mrYes;
using testsupport::ReadFile;

namespace {

// Helpers that draw, link, scroll and compare pixels on the main window's diagram. Every dialog
// answer is queued before the click that raises the dialog.
class MainWindow : public ModellerTest {
 protected:
  // A class-tool draw from a point to the same point places one box there.
  void DrawClass(int x, int y) { Draw(Main().ClassButton, x, y, x, y); }
  void SaveAs(const std::string& fileName) {
    Modal().Queue(ModalAnswer{mrOk, fileName, 0, {}});
    Main().FileSaveAsClick();
  }
  // The key press is sent straight to the paint box, so it does not depend on which widget has the
  // focus.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(Main().PaintBox, &event);
  }
  std::string SettingsText() { return ReadFile(SettingsFileName()); }
  // A click as a user's: on the top-level window, over a point of the diagram.
  void ClickOnWindow(int x, int y) {
    // The point is mapped from paint box coordinates into the top-level window, so the click goes
    // through the window's own hit testing.
    QPoint at = Main().PaintBox->mapTo(&Main(), QPoint(x, y));
    QTest::mouseClick(Main().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  }
  // Each box gets one int attribute named count, which gives it a compartment to draw.
  TJavaClass* ClassAt(int left, int top, const std::string& name) {
    auto* box = Make<TJavaClass>(&Graph());
    box->Place(left, top, left, top);
    box->SetName(name);
    auto* attribute = Make<TJavaAttribute>(nullptr);
    attribute->SetType("int");
    attribute->SetName("count");
    box->AddAttribute(attribute);
    return box;
  }
  // A link dragged from near the top-left corner of one box to that of another.
  template <class E = TAssociation>
  E* Link(const TNode& from, const TNode& to) {
    // Both ends sit 12 pixels inside the top-left corners, inside the boxes the test places.
    // Association is the default kind.
    TRect a = from.GetBounds();
    TRect b = to.GetBounds();
    auto* edge = Make<E>(&Graph());
    edge->Place(a.Left + 12, a.Top + 12, b.Left + 12, b.Top + 12);
    return edge;
  }
  void SetDiagramSize(int width, int height) {
    // Sets the option globals and applies them as the Options dialog's OK would.
    DiagramWidth = width;
    DiagramHeight = height;
    Main().ApplyOptions();
    QApplication::processEvents();  // the scroll bars the new size brings
  }
  void ScrollTo(int x, int y) {
    // QScrollBar clamps values to its range, so any value past the end scrolls to the maximum.
    Main().ScrollBox->horizontalScrollBar()->setValue(x);
    Main().ScrollBox->verticalScrollBar()->setValue(y);
    QApplication::processEvents();
  }
  // The pixels the diagram's view shows otherwise than the same part of the picture.
  int DifferingPixels(const platform::TCanvas& picture) {
    // The grab is converted to RGB32 so its pixels compare with the picture's. The picture is cut
    // at the scroll offset to the view's size, so 0 means the view shows exactly that part.
    QImage shown = Main().ScrollBox->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPoint scrolled(Main().ScrollBox->horizontalScrollBar()->value(), Main().ScrollBox->verticalScrollBar()->value());
    QImage expected = picture.Image().copy(QRect(scrolled, shown.size()));
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    return differing;
  }
  // The changes made to the diagram's canvas while the action runs.
  int CanvasChanges(const std::function<void()>& action) {
    platform::TCanvas& canvas = *Main().PaintBox->Canvas();
    // Wraps the canvas change handler to count each change while still calling the handler that
    // was there, then puts that handler back.
    std::function<void()> shows = canvas.OnChange;
    int changes = 0;
    canvas.OnChange = [&] {
      ++changes;
      shows();
    };
    action();
    canvas.OnChange = shows;
    return changes;
  }
  // A model written by another program, wider and taller than the window: rows of classes and
  // interfaces under inheritance junctions, with associations, instantiations, comments, their
  // links and texts, the nodes of each kind together and each row listed right to left. Every box
  // is a point off the grid, sized when drawn, and every route starts and ends beside one.
  std::string WriteUnsettledModel() {
    // A fresh graph replaces the current one. at() counts columns from the right: i = 13 is in the
    // second row, column 11 - 1 = 10, so it lands at (2500, 450) plus the offsets.
    TheGraph = std::make_unique<TGraph>();
    TGraph& graph = *TheGraph;
    constexpr int columns = 12, bands = 3;
    auto at = [](int i, int dx, int dy) { return TPoint{(columns - 1 - i % columns) * 250 + dx, i / columns * 450 + dy}; };
    auto place = [&](TRectangularNode* node, TPoint corner) {
      // The qualified call runs TRectangularNode's own Place and not any override in the node's
      // class.
      node->TRectangularNode::Place(corner.X, corner.Y, corner.X, corner.Y);
      return node;
    };
    std::vector<TNode*> supers, subs, junctions, notes;
    for (int i = 0; i < columns * bands; ++i) {
      // Every third super, where i % 3 is 2, is an interface; the others are classes.
      TGenericType* super = i % 3 == 2 ? static_cast<TGenericType*>(Make<TJavaInterface>(&graph))
                                       : static_cast<TGenericType*>(Make<TJavaClass>(&graph));
      super->SetName("Super" + std::to_string(i));
      auto* attribute = Make<TJavaAttribute>(nullptr);
      attribute->SetType("int");
      attribute->SetName("count");
      super->AddAttribute(attribute);
      supers.push_back(place(super, at(i, 0, 0)));
    }
    for (int i = 0; i < columns * bands; ++i) {
      auto* sub = Make<TJavaClass>(&graph);
      sub->SetName("Sub" + std::to_string(i));
      subs.push_back(place(sub, at(i, 0, 250)));
    }
    // Each junction sits between its super, at the row's top, and its sub, 250 lower.
    for (int i = 0; i < columns * bands; ++i) junctions.push_back(place(Make<TInheritance>(&graph), at(i, 40, 130)));
    for (int i = 0; i < columns * bands; ++i) {
      platform::TStringList lines;
      lines.Add("note " + std::to_string(i));
      auto* note = Make<TComment>(&graph);
      note->SetLines(lines);
      notes.push_back(place(note, at(i, 150, 60)));
      auto* text = Make<TText>(&graph);
      text->SetText("text " + std::to_string(i));
      place(text, at(i, 150, 330));
    }
    // Each route runs between the corners the nodes were placed at.
    auto link = [&](TOrthogonalEdge* edge, TNode* from, TNode* to) {
      edge->SetFromNode(graph.IndexOfNode(from));
      edge->SetToNode(graph.IndexOfNode(to));
      TRect start = from->GetBounds(), end = to->GetBounds();
      // The ends are 13 pixels into each box, one more than Link() uses.
      edge->Route(start.Left + 13, start.Top + 13, end.Left + 13, end.Top + 13);
    };
    for (int i = 0; i < columns * bands; ++i) {
      link(Make<TSuperClassing>(&graph), junctions[i], supers[i]);
      link(Make<TSubClassing>(&graph), subs[i], junctions[i]);
      link(Make<TCommentLink>(&graph), notes[i], supers[i]);
      // The last column of a row has no right neighbour, so each row gets 11 associations and 11
      // instantiations.
      if (i % columns == columns - 1) continue;
      link(Make<TAssociation>(&graph), subs[i], subs[i + 1]);
      link(Make<TInstantiate>(&graph), supers[i], subs[i + 1]);
    }
    const std::string file = temp_.File("written.zel");
    SaveModel(file);
    return file;
  }
  std::vector<std::string> StoredLines(const std::string& name) { return platform::SplitLines(ReadFile(temp_.File(name))); }
  // Events are processed after opening so that the view and its scroll bars settle before the test
  // goes on.
  void Open(const std::string& file) {
    Modal().Queue(ModalAnswer{mrOk, file, 0, {}});
    Main().FileOpenClick();
    QApplication::processEvents();
  }
  // A click on the window beside the thumb of a scroll bar, which moves the view by one page.
  void PageOn(QScrollBar& bar, QStyle::SubControl side) {
    // Asks the bar's style where the page area beside the thumb lies, using an option that mirrors
    // the bar's range, value and steps, then clicks its centre.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    QRect part = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, side, &bar);
    int before = bar.value();
    QTest::mouseClick(Main().windowHandle(), Qt::LeftButton, Qt::NoModifier, bar.mapTo(&Main(), part.center()));
    QApplication::processEvents();
    // An ASSERT in a void helper only leaves the helper, which is why the callers wrap the calls
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(bar.value(), before) << "the click beside the thumb paged the view";
  }
  // Pages the view over the whole diagram through its scroll bars, row by row.
  void ScrollOverEverything() {
    // Sweeps right to the end and back to 0, then pages down once, until a sweep has been made at
    // the vertical maximum. Both bars need room to move.
    QScrollBar& across = *Main().ScrollBox->horizontalScrollBar();
    QScrollBar& down = *Main().ScrollBox->verticalScrollBar();
    ASSERT_GT(across.maximum(), 0);
    ASSERT_GT(down.maximum(), 0);
    for (;;) {
      while (across.value() < across.maximum()) ASSERT_NO_FATAL_FAILURE(PageOn(across, QStyle::SC_ScrollBarAddPage));
      while (across.value() > 0) ASSERT_NO_FATAL_FAILURE(PageOn(across, QStyle::SC_ScrollBarSubPage));
      if (down.value() == down.maximum()) return;
      ASSERT_NO_FATAL_FAILURE(PageOn(down, QStyle::SC_ScrollBarAddPage));
    }
  }
  void SelectAllThroughTheMenu() {
    // Alt+E opens the Edit menu as a popup. S in that popup is taken as Select All.
    testsupport::TypeKey(Main(), Qt::Key_E, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu->windowHandle(), Qt::Key_S);
    QApplication::processEvents();
  }
  // Captions of the top-level forms other than the main window, sorted so comparisons do not
  // depend on the order of creation.
  std::vector<std::string> OtherWindowCaptions() {
    std::vector<std::string> captions;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* form = dynamic_cast<platform::TForm*>(window);
      if (form != nullptr && form != Main().window()) captions.push_back(form->Caption());
    }
    std::sort(captions.begin(), captions.end());
    return captions;
  }
};

// Only the main window exists at start-up, and its diagram is 1500 by 2000.
TEST_F(MainWindow, StartUpMakesOnlyTheMainWindowWithTheSelectToolActive) {
  EXPECT_EQ(Main().Caption(), "Zelvory 1.0");
  EXPECT_TRUE(SelectToolActive());
  EXPECT_EQ(Graph().HandlerGroup(), Main().HandlerGroup.get());
  EXPECT_EQ(Graph().PaintBox(), Main().PaintBox);
  EXPECT_EQ(Main().PaintBox->width(), 1500);
  EXPECT_EQ(Main().PaintBox->height(), 2000);
  EXPECT_EQ(Main().StatusBar->PanelText(0), "Filename:");
  EXPECT_EQ(Main().StatusBar->PanelText(2), "Title:");
  EXPECT_TRUE(OtherWindowCaptions().empty()) << "the other windows wait until first asked for";
  // Asking twice for each window must return the same pointers. After that, all eight windows
  // exist and show their captions.
  auto askForSome = [] {
    return std::vector<QWidget*>{ClassInspector(), AboutBox(),       EditorForm(),  TranslatorsForm(),
                                 GenerateLogForm(), CodeViewerForm(), BrowserForm(), DesignInfoForm()};
  };
  EXPECT_EQ(askForSome(), askForSome()) << "each window is made once";
  EXPECT_EQ(OtherWindowCaptions(),
            (std::vector<std::string>{"About Zelvory 1.0 for Java", "Browser", "Class Inspector", "Code Viewer",
                                      "Design Information", "Generate Log", "Java Editor", "Translators"}));
}

// Picking a tool from the menu or the palette makes it the only active handler and leaves only its
// button checked.
TEST_F(MainWindow, TheSymbolsMenuAndThePaletteActivateOneHandlerAtATime) {
  Main().SymbolsAggregation->Click();
  EXPECT_EQ(Main().HandlerGroup->ActiveHandler(), Main().AggregationHandler);
  EXPECT_TRUE(Main().AggregationButton->isChecked());
  EXPECT_FALSE(Main().SelectButton->isChecked());
  Main().CommentLinkButton->Click();
  EXPECT_EQ(Main().HandlerGroup->ActiveHandler(), Main().CommentLinkHandler);
  EXPECT_FALSE(Main().AggregationButton->isChecked());
  Main().SymbolsSelect->Click();
  EXPECT_TRUE(SelectToolActive());
  EXPECT_FALSE(Main().CommentLinkButton->isChecked());
}

// Cancel leaves the diagram at 1500 wide, even though the globals say 900. OK applies 900 by 700.
TEST_F(MainWindow, TheOptionsDialogsOkAppliesTheDiagramSize) {
  DiagramWidth = 900;
  DiagramHeight = 700;
  Modal().Queue(mrCancel);
  Main().ToolsOptionsClick();
  EXPECT_EQ(Main().PaintBox->width(), 1500);
  Modal().Queue(mrOk);
  Main().ToolsOptionsClick();
  EXPECT_EQ(Modal().Log().back().caption, "Options");
  EXPECT_EQ(Main().PaintBox->width(), 900);
  EXPECT_EQ(Main().PaintBox->height(), 700);
}

TEST_F(MainWindow, TheDrawingAreaTakesAnySizeTheOptionsGiveAndKeepsOnlyWhatIsInSight) {
  // The callback enters a size far beyond the default, which the paint box must take in full.
  Modal().Queue(ModalAnswer{mrOk, "", 0, [](QWidget* form) {
                              auto& options = dynamic_cast<TOptionsForm&>(*form);
                              options.DiagramWidthSpinEdit->setValue(30000);
                              options.DiagramHeightSpinEdit->setValue(20000);
                            }});
  Main().ToolsOptionsClick();
  EXPECT_EQ(Main().PaintBox->width(), 30000);
  EXPECT_EQ(Main().PaintBox->height(), 20000);
  ClassAt(29702, 19702, "Far");
  // The far corner is past the scroll maximum, so the view scrolls to the end. The canvas image is
  // only as large as the viewport, yet the far class is drawn at its diagram coordinates.
  ScrollTo(30000, 20000);
  EXPECT_EQ(Main().PaintBox->Canvas()->Image().size(), Main().ScrollBox->viewport()->size());
  EXPECT_EQ(Main().PaintBox->Canvas()->Pixels(29702, 19702), platform::clBlack) << "the far class shows";
}

TEST_F(MainWindow, TheDrawingAreaGrowsToHoldEveryBoxWhileTheOptionsKeepTheirSize) {
  // True when the paint box reaches more than one pixel past the graph's far corner on both axes.
  auto holdsFarCorner = [&] {
    TPoint corner = Graph().FarCorner();
    return Main().PaintBox->width() > corner.X + 1 && Main().PaintBox->height() > corner.Y + 1;
  };
  // The box's top, 2602, is below the default height of 2000, so opening must grow the area.
  TJavaClass* far = ClassAt(1202, 2602, "Far");
  SaveAs(temp_.File("far.zel"));
  Main().FileNewClick();
  EXPECT_EQ(Main().PaintBox->size(), QSize(1500, 2000));

  Modal().Queue(ModalAnswer{mrOk, temp_.File("far.zel"), 0, {}});
  Main().FileOpenClick();
  far = NodeAs<TJavaClass>(0);
  // Only the height needed to grow. The width stays 1500, and the option height stays 2000.
  EXPECT_TRUE(holdsFarCorner()) << "opened";
  EXPECT_EQ(Main().PaintBox->width(), 1500) << "only as far as it must";
  EXPECT_EQ(DiagramHeight, 2000) << "the options keep their size";
  ScrollTo(Main().PaintBox->width(), Main().PaintBox->height());
  EXPECT_EQ(Main().PaintBox->Canvas()->Pixels(far->Left, far->Bottom), platform::clBlack) << "the class shows";

  // Options smaller than the content still leave the far box inside the area. A new model takes
  // 400 by 300, and a paste grows it again.
  SetDiagramSize(400, 300);
  EXPECT_TRUE(holdsFarCorner()) << "options applied";
  Main().EditSelectAll->Click();
  Main().EditCopy->Click();
  Main().FileNewClick();
  EXPECT_EQ(Main().PaintBox->size(), QSize(400, 300)) << "a new model";
  Main().EditPaste->Click();
  EXPECT_TRUE(holdsFarCorner()) << "pasted";

  // The pasted model is changed, so New asks about saving and No discards it. The drag moves the
  // box by 400, to Left 502, past the 400 width.
  Modal().Queue(mrNo);
  Main().FileNewClick();
  DrawClass(102, 42);
  Drag(112, 47, 512, 47);
  EXPECT_EQ(Graph().Nodes(0)->GetBounds().Left, 502);
  EXPECT_TRUE(holdsFarCorner()) << "a box dragged beyond the area";
  EXPECT_EQ(DiagramWidth, 400);
}

TEST_F(MainWindow, TheDiagramShowsTheSamePixelsBeforeAndAfterScrollingAsOnAPictureOfItsOwn) {
  // Draws a varied diagram, then checks that the view matches a full-size picture the same graph
  // draws, at several scroll offsets including the clamped maximum.
  SetDiagramSize(2400, 1800);
  TJavaClass* first = ClassAt(52, 52, "First");
  TJavaClass* wide = ClassAt(352, 402, "AClassWhoseNameIsWiderThanItsCompartments");
  TJavaClass* far = ClassAt(1852, 1402, "Far");
  Link(*first, *far)->SetKind(akAggregates);
  Link(*wide, *first)->SetMultiplicity(mtMany);
  Link<TInstantiate>(*far, *wide);
  auto* note = Make<TComment>(&Graph());
  note->Place(1202, 302, 1202, 302);
  platform::TStringList lines;
  lines.Add("a note across the middle");
  note->SetLines(lines);
  Link<TCommentLink>(*note, *far);
  auto* junction = Make<TInheritance>(&Graph());
  junction->Place(1002, 1202, 1002, 1202);
  Link<TSuperClassing>(*junction, *first);
  Link<TSubClassing>(*far, *junction);
  auto* label = Make<TText>(&Graph());
  label->Place(2002, 902, 2002, 902);
  label->SetText("a label far out");
  wide->SetSelected(true);
  Main().EditRefresh->Click();

  // The picture gets the view's font so that text draws identically. The graph draws on it once
  // and then goes back to the paint box.
  platform::TCanvas picture(Main().PaintBox->width(), Main().PaintBox->height());
  picture.Font = Main().PaintBox->Canvas()->Font;
  Graph().SetCanvas(&picture);
  Graph().RedrawAll();
  Graph().SetPaintBox(Main().PaintBox);
  EXPECT_EQ(DifferingPixels(picture), 0) << "before scrolling";
  for (QPoint to : {QPoint(1000, 700), QPoint(2400, 1800), QPoint(300, 1200), QPoint(0, 0)}) {
    ScrollTo(to.x(), to.y());
    EXPECT_EQ(DifferingPixels(picture), 0) << "scrolled to " << to.x() << ", " << to.y();
  }
}

// A diagram read from a file whose boxes and links are not yet where drawing puts them, worked on in
// the window, which shows a part of it, and in a twin read from the same text that draws on a
// picture of the whole: every step shows the same pixels in the window as on the twin's picture, and
// both end with the same stored values.
TEST_F(MainWindow, ADiagramInPartShowsAndKeepsWhatTheWholeDrawnEveryTimeDoes) {
  // Twenty-four boxes in a 6 by 4 grid, with links from each even box to the box seven further on
  // and one instantiation back to the first.
  SetDiagramSize(2400, 1800);
  std::vector<TJavaClass*> boxes;
  for (int i = 0; i < 24; ++i) boxes.push_back(ClassAt(52 + i % 6 * 390, 52 + i / 6 * 440, "Box" + std::to_string(i)));
  for (int i = 0; i + 7 < 24; i += 2) Link(*boxes[i], *boxes[i + 7]);
  Link<TInstantiate>(*boxes[23], *boxes[0]);
  // Every third box narrowed to width 1 and every other edge's first point moved 3 pixels, so that
  // drawing changes them.
  for (int i = 0; i < 24; i += 3) boxes[i]->Right = boxes[i]->Left + 1;  // sized anew when drawn
  for (int i = 0; i < Graph().EdgeCount(); i += 2) {
    auto& edge = dynamic_cast<TOrthogonalEdge&>(*Graph().Edges(i));
    edge.Points.SetPoint(0, {edge.Points.Point(0).X + 3, edge.Points.Point(0).Y});  // off the grid
  }
  // The graph's text is captured before saving. The twin is read back from it, so both graphs
  // start from the same stored values.
  TRider text;
  text.WriteObject(&Graph());
  const std::string file = temp_.File("parts.zel");
  SaveModel(file);
  Modal().Queue(ModalAnswer{mrOk, file, 0, {}});
  Main().FileOpenClick();
  text.Reset();
  std::unique_ptr<TGraph> twin(dynamic_cast<TGraph*>(text.ReadObject()));
  platform::TCanvas picture(Main().PaintBox->width(), Main().PaintBox->height());
  picture.Font = Main().PaintBox->Canvas()->Font;
  twin->SetCanvas(&picture);
  twin->RedrawAll();

  struct Step {
    const char* name;
    std::function<void(TGraph&)> run;
    QPoint scrollTo{-1, -1};
  };
  // The twin's picture is cleared and redrawn whole. The window's graph is refreshed, which
  // redraws only what is in sight.
  auto refresh = [&](TGraph& graph) {
    if (&graph == twin.get()) picture.Clear(platform::clWhite);
    graph.Canvas() == &picture ? graph.RedrawAll() : graph.Refresh();
  };
  // A part scrolled into sight is made anew, where the whole picture keeps the marks its erasing
  // left: so a scroll follows a refresh, when neither has any.
  const Step steps[] = {
      {"opened", [](TGraph&) {}},
      {"Select All", [](TGraph& graph) { graph.SelectAll(); }},
      {"a click on an empty spot",
       [](TGraph& graph) {
         graph.DeselectAll();
         graph.SelectInRect(352, 402, 352, 402);
         graph.RedrawAll();
       }},
      {"one box moved",
       [](TGraph& graph) {
         graph.Nodes(7)->SetSelected(true);
         graph.MoveSelection(40, 40);
       }},
      {"refreshed", refresh},
      {"scrolled", [](TGraph&) {}, {1000, 700}},
      {"everything moved",
       [](TGraph& graph) {
         graph.SelectAll();
         graph.MoveSelection(-20, 30);
       }},
      {"everything deselected", [](TGraph& graph) { graph.DeselectAll(); }},
      {"refreshed again", refresh},
      {"scrolled further", [](TGraph&) {}, {1400, 1100}},
      {"Select All there", [](TGraph& graph) { graph.SelectAll(); }},
  };
  // Each step runs on both graphs, then the window scrolls if the step asks, and the view must
  // match the picture.
  for (const Step& step : steps) {
    step.run(Graph());
    step.run(*twin);
    if (step.scrollTo.x() >= 0) ScrollTo(step.scrollTo.x(), step.scrollTo.y());
    QApplication::processEvents();
    EXPECT_EQ(DifferingPixels(picture), 0) << step.name;
  }
  // Both graphs must end with the same stored text, whatever drawing changed in either.
  TRider shown, whole;
  shown.WriteObject(&Graph());
  whole.WriteObject(twin.get());
  EXPECT_EQ(shown.Text(), whole.Text());
}

TEST_F(MainWindow, AClickOrSelectAllDrawsNothingOfWhatLiesOutOfSight) {
  // Counts the canvas changes for a click on an empty spot, Select All, and a second click. It
  // does this once with one near box, then again with 40 linked boxes far out of sight.
  SetDiagramSize(6000, 6000);
  ClassAt(102, 42, "Near");
  auto clickAndSelect = [&] {
    return std::vector<int>{CanvasChanges([&] { ClickOnWindow(402, 302); }),
                            CanvasChanges([&] { Main().EditSelectAll->Click(); }),
                            CanvasChanges([&] { ClickOnWindow(402, 302); })};
  };
  std::vector<int> alone = clickAndSelect();
  EXPECT_GT(alone[1], 0);
  TJavaClass* previous = nullptr;
  // The far boxes start at 3002 in rows of eight, each linked to the one before, all beyond the
  // view of a 6000 by 6000 area.
  for (int i = 0; i < 40; ++i) {
    TJavaClass* box = ClassAt(3002 + i % 8 * 250, 3002 + i / 8 * 200, "Far" + std::to_string(i));
    if (previous != nullptr) Link(*previous, *box);
    previous = box;
  }
  // The counts must match the one-box counts, and the second click must leave nothing selected.
  EXPECT_EQ(clickAndSelect(), alone) << "the boxes and links out of sight are not drawn";
  EXPECT_EQ(Graph().SelectedCount(), 0);
}

// What is stored of a model just opened is where drawing puts each box and link, seen or not.
TEST_F(MainWindow, AModelOpenedStoresTheSameWhetherOrNotItWasScrolledOver) {
  // One copy is saved straight after opening and another after the whole diagram was scrolled
  // over; the two files must match line for line.
  const std::string written = WriteUnsettledModel();
  Open(written);
  SaveAs(temp_.File("at once.zel"));
  Open(written);
  ASSERT_NO_FATAL_FAILURE(ScrollOverEverything());
  SaveAs(temp_.File("scrolled.zel"));
  std::vector<std::string> atOnce = StoredLines("at once.zel"), scrolled = StoredLines("scrolled.zel");
  ASSERT_EQ(atOnce.size(), scrolled.size());
  // mismatch gives the first differing line, whose index is reported on failure.
  auto differs = std::mismatch(atOnce.begin(), atOnce.end(), scrolled.begin());
  EXPECT_EQ(differs.first, atOnce.end()) << "line " << differs.first - atOnce.begin();
}

// Every coordinate stored moves by the drag, of the boxes and links never in sight too: the files
// differ only in them, each 40 greater.
TEST_F(MainWindow, ADragOfEverythingMovesEveryStoredPointOfAModelJustOpened) {
  // Select All through the menu, then a drag from (22, 7) to (62, 47), moves everything by 40 on
  // each axis.
  const std::string written = WriteUnsettledModel();
  Open(written);
  SaveAs(temp_.File("before.zel"));
  Open(written);
  ASSERT_NO_FATAL_FAILURE(SelectAllThroughTheMenu());
  ASSERT_EQ(Graph().SelectedCount(), Graph().NodeCount() + Graph().EdgeCount());
  DragInWindow(*Main().PaintBox, {22, 7}, {62, 47});
  SaveAs(temp_.File("after.zel"));
  // Four stored coordinates per node and two per route point, counted as the lines expected to
  // change.
  int coordinates = 4 * Graph().NodeCount();
  for (int i = 0; i < Graph().EdgeCount(); ++i)
    coordinates += 2 * dynamic_cast<TOrthogonalEdge&>(*Graph().Edges(i)).PointCount();
  std::vector<std::string> before = StoredLines("before.zel"), after = StoredLines("after.zel");
  ASSERT_EQ(before.size(), after.size());
  int moved = 0;
  // The loop starts at 1 because it reads the line before. Every changed line must be an integer
  // value, exactly 40 larger.
  for (size_t i = 1; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    ASSERT_EQ(before[i - 1], "<integer>") << "line " << i;
    EXPECT_EQ(std::stoi(after[i]), std::stoi(before[i]) + 40) << "line " << i;
    ++moved;
  }
  EXPECT_EQ(moved, coordinates);
}

TEST_F(MainWindow, TheSettingsFileIsReadWhenTheWindowsAreMade) {
  std::filesystem::create_directories(temp_.File("config/zelvory"));
  // The file is written first, then the globals and windows are rebuilt in this order, so they
  // read it.
  testsupport::WriteFile(SettingsFileName(),
                         "[MainForm]\nLeft=30\nTop=40\nWidth=720\nHeight=500\n"
                         "[Environment Options]\nIndentation=4\nJavaCompilerPath=/opt/jdk/bin/javac\n"
                         "[Diagram Options]\nWidth=900\nHeight=700\nFontName=DejaVu Sans\n"
                         "[Browser]\nVisible=1\n"
                         "[CodeViewer]\nLeft=5\nTop=6\nWidth=3\nHeight=4\nVisible=0\n");
  DestroyModellerWindows();
  DoneGlobals();
  InitGlobals();
  CreateModellerWindows();
  Main().Show();
  EXPECT_EQ(Main().Left(), 30);
  EXPECT_EQ(Main().Width(), 720);
  EXPECT_EQ(IndentString, "    ");
  EXPECT_EQ(JavaCompilerPath, "/opt/jdk/bin/javac");
  EXPECT_EQ(Main().PaintBox->width(), 900);
  EXPECT_EQ(Main().PaintBox->Canvas()->Font.Name, "DejaVu Sans");
  // Only the browser, stored as visible, is made and shown. Closing the main window makes no other
  // window.
  EXPECT_EQ(OtherWindowCaptions(), std::vector<std::string>{"Browser"}) << "the one tool window shown";
  EXPECT_TRUE(Main().close());
  EXPECT_EQ(OtherWindowCaptions(), std::vector<std::string>{"Browser"}) << "windows never shown are not made";
  const std::string text = SettingsText();
  for (const char* section : {"[Editor]", "[Translators]"})
    EXPECT_EQ(text.find(section), std::string::npos) << "a window never shown stores no place";
  // The code viewer section, never shown, is written back unchanged, with its width 3 and height 4
  // as stored.
  EXPECT_NE(text.find("[CodeViewer]\nLeft=5\nTop=6\nWidth=3\nHeight=4\nVisible=0\n"), std::string::npos);
  EXPECT_NE(text.find("Indentation=4\n"), std::string::npos);
  EXPECT_NE(text.find("JavaCompilerPath=/opt/jdk/bin/javac\n"), std::string::npos);
}

TEST_F(MainWindow, AToolWindowTheUserClosedStaysClosedAtTheNextStart) {
  // A restart as the test does it: close, destroy the windows, reset and reread the globals, make
  // the windows again, show.
  auto restart = [this] {
    EXPECT_TRUE(Main().close());
    DestroyModellerWindows();
    DoneGlobals();
    InitGlobals();
    CreateModellerWindows();
    Main().Show();
  };
  // The browser closed by the user stores its bounds and Visible=0. After the restart it is not
  // shown, and once shown again it takes the stored place.
  Main().ViewBrowserClick();
  BrowserForm()->SetBounds(40, 50, 300, 320);
  BrowserForm()->close();
  restart();
  EXPECT_TRUE(OtherWindowCaptions().empty()) << "the browser the user closed is not shown";
  EXPECT_NE(SettingsText().find("[Browser]\nLeft=40\nTop=50\nWidth=300\nHeight=320\nVisible=0\n"), std::string::npos);

  Main().ViewBrowserClick();
  EXPECT_EQ(BrowserForm()->Left(), 40) << "shown again where it was";
  EXPECT_EQ(BrowserForm()->Top(), 50);
  // Left open when the main window closes, the browser is shown again at the next start.
  restart();
  EXPECT_EQ(OtherWindowCaptions(), std::vector<std::string>{"Browser"}) << "open when the main window closed";
  EXPECT_TRUE(BrowserForm()->isVisible());
}

TEST_F(MainWindow, TheSplashGoesAtTheFirstTickOfItsTimer) {
  SplashForm = new TSplashForm();
  SplashForm->Show();
  // Hiding and showing the main window again starts the splash timer.
  Main().hide();
  Main().Show();
  EXPECT_TRUE(Main().SplashTimer->Enabled());
  EXPECT_EQ(Main().SplashTimer->Interval(), 1000);
  // One tick of the 1000 ms timer frees the splash, clears the pointer and stops the timer.
  Main().SplashTimerTimer();
  EXPECT_EQ(SplashForm, nullptr);
  EXPECT_FALSE(Main().SplashTimer->Enabled());
}

TEST_F(MainWindow, AModelSavedIsOpenedAgainWithItsDiagramAndName) {
  DrawClass(102, 42);
  DrawClass(102, 302);
  // Two classes and an inheritance drawn between them give three nodes, counting the junction, and
  // two edges.
  Draw(Main().InheritanceButton, 152, 312, 152, 52);
  const std::string file = temp_.File("shapes");
  SaveAs(file);
  EXPECT_TRUE(std::filesystem::exists(file + ".zel")) << "the dialog's default extension is added";
  EXPECT_EQ(ModelFileName, file + ".zel");
  EXPECT_EQ(Main().StatusBar->PanelText(1), "shapes.zel");
  EXPECT_FALSE(Graph().Modified);
  const std::string saved = ReadFile(file + ".zel");
  // The saved text holds the graph's storable header, with carriage-return line ends.
  EXPECT_NE(saved.find("<storable>\r\n<string>\r\nTGraph\r\n"), std::string::npos);

  Main().FileNewClick();
  EXPECT_EQ(Graph().NodeCount(), 0);
  EXPECT_EQ(Main().StatusBar->PanelText(1), "");

  Modal().Queue(ModalAnswer{mrOk, file + ".zel", 0, {}});
  Main().FileOpenClick();
  ASSERT_EQ(Graph().NodeCount(), 3);
  EXPECT_EQ(Graph().EdgeCount(), 2);
  EXPECT_EQ(Main().StatusBar->PanelText(1), "shapes.zel");
  EXPECT_EQ(Graph().PaintBox(), Main().PaintBox) << "the new diagram is shown";
  // The drag proves that the opened diagram takes the mouse. The save afterwards writes the moved
  // box.
  Drag(132, 52, 332, 52);
  EXPECT_TRUE(Graph().Nodes(0)->Selected()) << "and takes the mouse";
  EXPECT_EQ(Graph().Nodes(0)->GetBounds().Left, 302);
  Main().FileSaveClick();
  EXPECT_NE(ReadFile(file + ".zel"), saved);
}

// Covers Cancel, Yes, and No to New's save question. Yes saves and keeps the model open, so the
// next New asks nothing.
TEST_F(MainWindow, NewOnAModifiedModelAsksAndYesSavesWithoutStartingANewModel) {
  DrawClass(102, 42);
  Modal().Queue(mrCancel);
  Main().FileNewClick();
  EXPECT_EQ(LastMessage(), "Data has changed. do you want to save it?");
  EXPECT_EQ(Graph().NodeCount(), 1);

  Modal().Queue(mrYes);
  Modal().Queue(ModalAnswer{mrOk, temp_.File("kept.zel"), 0, {}});
  Main().FileNewClick();
  EXPECT_EQ(Graph().NodeCount(), 1) << "the saved model stays open";
  EXPECT_TRUE(std::filesystem::exists(temp_.File("kept.zel")));
  Main().FileNewClick();
  EXPECT_EQ(Graph().NodeCount(), 0) << "the second New asks nothing";

  DrawClass(102, 42);
  Modal().Queue(mrNo);
  Main().FileNewClick();
  EXPECT_EQ(Graph().NodeCount(), 0);
}

// Cancelling the open dialog ends the command before any save question. Choosing a file, then
// answering No, loads it.
TEST_F(MainWindow, OpenAsksOnlyAfterAFileWasChosen) {
  DrawClass(102, 42);
  SaveAs(temp_.File("one.zel"));
  DrawClass(302, 42);
  Modal().Queue(mrCancel);
  Main().FileOpenClick();
  EXPECT_EQ(Modal().Log().back().kind, "OpenDialog");
  EXPECT_EQ(Graph().NodeCount(), 2);

  Modal().Queue(ModalAnswer{mrOk, temp_.File("one.zel"), 0, {}});
  Modal().Queue(mrNo);
  Main().FileOpenClick();
  EXPECT_EQ(Graph().NodeCount(), 1);
}

// Both reads must show a message starting with the file's path, and must leave the model and its
// name as they were.
TEST_F(MainWindow, ABrokenModelFileIsReportedAndTheModelStays) {
  DrawClass(102, 42);
  SaveAs(temp_.File("good.zel"));
  testsupport::WriteFile(temp_.File("bad.zel"), "<string>\r\nno\r\n<integer>\r\nx\r\n");
  testsupport::WriteFile(temp_.File("bad.pat"), "<integer>\r\nx\r\n");
  // Opening a model and inserting a pattern each name the file they could not read.
  const std::pair<std::string, std::function<void()>> reads[] = {
      {temp_.File("bad.zel"),
       [&] {
         Modal().Queue(ModalAnswer{mrOk, temp_.File("bad.zel"), 0, {}});
         Modal().Queue(mrOk);
         Main().FileOpenClick();
       }},
      {temp_.File("bad.pat"),
       [&] {
         Modal().Queue(ModalAnswer{mrOk, temp_.File("bad.pat"), 0, {}});
         Modal().Queue(mrOk);
         Main().PatternsInsertDesignPatternClick();
       }},
  };
  for (const auto& [file, read] : reads) {
    read();
    EXPECT_EQ(Modal().Log().back().kind, "MessageBox");
    // rfind at position 0 tests whether the message starts with the path.
    EXPECT_EQ(LastMessage().rfind(file + ": ", 0), 0u) << LastMessage();
    EXPECT_EQ(Graph().NodeCount(), 1);
    EXPECT_EQ(Main().StatusBar->PanelText(1), "good.zel");
  }
}

// Closing a changed model stays open on Cancel, or on Yes followed by a cancelled Save As. It
// closes on Yes with a named save.
TEST_F(MainWindow, ClosingAModifiedModelStaysOpenUnlessTheSaveHappened) {
  DrawClass(102, 42);
  Modal().Queue(mrYes);
  Modal().Queue(mrCancel);
  EXPECT_FALSE(Main().close()) << "Yes and then a cancelled Save As keeps the window open";
  EXPECT_TRUE(Main().isVisible());
  Modal().Queue(mrCancel);
  EXPECT_FALSE(Main().close());

  Modal().Queue(mrYes);
  Modal().Queue(ModalAnswer{mrOk, temp_.File("closed.zel"), 0, {}});
  EXPECT_TRUE(Main().close());
  EXPECT_TRUE(std::filesystem::exists(temp_.File("closed.zel")));
}

TEST_F(MainWindow, ASaveThatFailsKeepsTheWindowOpen) {
  DrawClass(102, 42);
  std::filesystem::create_directory(temp_.File("locked"));
  ASSERT_TRUE(testsupport::MakeFolderReadOnly(temp_.File("locked")));
  // Yes, a name in the read-only folder, then OK for the error box. The close is refused, and the
  // model stays changed and unnamed.
  Modal().Queue(mrYes);
  Modal().Queue(ModalAnswer{mrOk, temp_.File("locked/m.zel"), 0, {}});
  Modal().Queue(mrOk);
  EXPECT_FALSE(Main().close());
  testsupport::MakeFolderWritable(temp_.File("locked"));
  EXPECT_TRUE(Graph().Modified);
  EXPECT_EQ(ModelFileName, "");
}

// Stored places no window can take are used as the nearest usable ones and told in one message
// naming file, line, value and the bound it broke: those read at start-up when the main window
// shows, a tool window's own when it is first made later. Usable places tell nothing.
TEST_F(MainWindow, PlacesNoWindowCanTakeAreToldInOneMessage) {
  // One stored value: its section, its key, the text written, a getter for the value actually
  // used, and the reason expected in the message.
  struct Row {
    std::string section;
    std::string key;
    std::string value;
    std::function<int()> used;
    std::string broken;
  };
  const std::string offScreen = "leaves the window's title bar out of reach on this screen";
  const std::string tooLarge = "does not fit a window on this screen";
  const std::vector<Row> atStart = {
      {"MainForm", "Height", "-400", [this] { return Main().Height(); }, "is below the window's least height"},
      {"MainForm", "Width", "100", [this] { return Main().Width(); }, "is below the window's least width"},
      {"Editor", "Left", "100000", [] { return EditorForm()->Left(); }, offScreen},
      {"Editor", "Top", "-23", [] { return EditorForm()->Top(); }, offScreen},
      {"CodeViewer", "Width", "2147483647", [] { return CodeViewerForm()->Width(); }, tooLarge},
      {"CodeViewer", "Height", "tall", [] { return CodeViewerForm()->Height(); }, "is not a whole number"},
  };
  const Row later{"Browser", "Top", "-5000", [] { return BrowserForm()->Top(); }, offScreen};
  const std::vector<std::string> sections = {"MainForm", "Editor", "CodeViewer", "Browser"};
  // Writes four sections of six lines each, swapping in bad values. The browser is stored hidden,
  // so it is made only when first shown.
  auto fileText = [&](const std::vector<Row>& bad) {
    std::vector<std::string> lines;
    for (const std::string& section : sections) {
      lines.push_back("[" + section + "]");
      for (std::string line : {"Left=10", "Top=20", "Width=760", "Height=500"}) {
        for (const Row& row : bad)
          if (row.section == section && line.starts_with(row.key + "=")) line = row.key + "=" + row.value;
        lines.push_back(line);
      }
      lines.push_back(section == "Browser" ? "Visible=0" : "Visible=1");
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  };
  auto restartWith = [this](const std::string& text) {
    DestroyModellerWindows();
    DoneGlobals();
    std::filesystem::create_directories(temp_.File("config/zelvory"));
    testsupport::WriteFile(SettingsFileName(), text);
    InitGlobals();
    CreateModellerWindows();
    Main().Show();
  };
  auto messages = [this] {
    std::vector<std::string> texts;
    for (const platform::ModalRequest& request : Modal().Log())
      if (request.kind == "MessageBox") texts.push_back(request.text);
    return texts;
  };
  auto told = [this](const std::string& message, const Row& row, const std::string& text) {
    const size_t at = text.find("[" + row.section + "]\n");
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + text.find(row.key + "=", at), '\n')) + 1;
    return message.find(SettingsFileName() + ", line " + std::to_string(line) + ": " + row.key + " = " + row.value +
                        " " + row.broken + "; " + std::to_string(row.used()) + " is used instead") != std::string::npos;
  };
  // The log is cleared before each start, so messages() counts only that start's boxes.
  Modal().Reset();
  restartWith(fileText({}));
  EXPECT_TRUE(messages().empty()) << "usable places";

  std::vector<Row> bad = atStart;
  bad.push_back(later);
  const std::string text = fileText(bad);
  Modal().Reset();
  // One OK for the single message that lists every bad value read at start-up.
  Modal().Queue(mrOk);
  restartWith(text);
  ASSERT_EQ(messages().size(), 1u);
  for (const Row& row : atStart) EXPECT_TRUE(told(messages()[0], row, text)) << row.key << " in " << messages()[0];
  EXPECT_EQ(messages()[0].find(later.key + " = " + later.value), std::string::npos) << "the browser is not made yet";
  EXPECT_EQ(SettingsText(), text) << "reading changes no byte of the file";
  // The values used fit the screen: a height within it, a left edge before its right side, and a
  // width no larger than it.
  const QRect screen = Main().screen()->availableGeometry();
  EXPECT_TRUE(Main().Height() > 0 && Main().Height() <= screen.height());
  EXPECT_LT(EditorForm()->Left(), screen.right());
  EXPECT_LE(CodeViewerForm()->Width(), screen.width());

  // Showing the browser for the first time reads its own place and tells of it in a second
  // message.
  Modal().Queue(mrOk);
  Main().ViewBrowserClick();
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_TRUE(told(messages()[1], later, text)) << messages()[1];
  EXPECT_GE(BrowserForm()->Top(), screen.top());
}

// A place partly off the screen that the user can still reach, as a window manager lets a window
// be dragged, is used as it is and told of nowhere; so is a title bar partly above the screen, as a
// window manager's title bar, lower than the fixed one, leaves a window put at the top.
TEST_F(MainWindow, PlacesPartlyOffTheScreenAreUsedAsTheyAreWithoutAMessage) {
  const QRect screen = Main().screen()->availableGeometry();
  struct Row {
    std::string section;
    int left, top;
    std::function<platform::TForm*()> window;
  };
  // Each place lies partly off the screen. The translators section stores no size.
  const std::vector<Row> rows = {
      {"MainForm", 10, screen.top() - 4, [this] { return &Main(); }},
      {"Editor", screen.left() - 250, 100, [] { return EditorForm(); }},
      {"CodeViewer", screen.right() - 150, screen.bottom() - 100, [] { return CodeViewerForm(); }},
      {"Browser", screen.right() - 300, screen.top() - 11, [] { return BrowserForm(); }},
      {"Translators", screen.left() - 150, screen.top() - 10, [] { return TranslatorsForm(); }},
  };
  std::string text;
  for (const Row& row : rows)
    text += "[" + row.section + "]\nLeft=" + std::to_string(row.left) + "\nTop=" + std::to_string(row.top) +
            (row.section == "Translators" ? "" : "\nWidth=760\nHeight=500") + "\nVisible=1\n";
  DestroyModellerWindows();
  DoneGlobals();
  std::filesystem::create_directories(temp_.File("config/zelvory"));
  testsupport::WriteFile(SettingsFileName(), text);
  Modal().Reset();
  InitGlobals();
  CreateModellerWindows();
  Main().Show();
  // Any dialog shown during the start counts as a failure and is reported with its kind and text.
  for (const platform::ModalRequest& request : Modal().Log()) ADD_FAILURE() << request.kind << ": " << request.text;
  for (const Row& row : rows) {
    EXPECT_EQ(row.window()->Left(), row.left) << row.section;
    EXPECT_EQ(row.window()->Top(), row.top) << row.section;
  }
}

// A window maximised when the main window closes stores the place it has when shown normally, one
// it can take at the next start, not the screen it covers.
TEST_F(MainWindow, AMaximisedWindowStoresItsNormalPlace) {
  // Each window is placed at 40, 50, 720 by 400, shown, then maximised. The width check proves the
  // maximise took effect.
  const struct {
    const char* section;
    std::function<platform::TForm*()> window;
  } rows[] = {
      {"MainForm", [this] { return &Main(); }},
      {"Editor", [] { return EditorForm(); }},
      {"Browser", [] { return BrowserForm(); }},
      {"CodeViewer", [] { return CodeViewerForm(); }},
  };
  for (const auto& row : rows) {
    row.window()->SetBounds(40, 50, 720, 400);
    row.window()->Show();
    row.window()->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_NE(row.window()->Width(), 720) << row.section;
  }
  EXPECT_TRUE(Main().close());
  const std::string text = SettingsText();
  for (const auto& row : rows)
    EXPECT_NE(text.find("[" + std::string(row.section) + "]\nLeft=40\nTop=50\nWidth=720\nHeight=400\n"),
              std::string::npos)
        << row.section << " in\n" << text;
  // The maximised state is stored after the normal height.
  EXPECT_NE(text.find("Height=400\nMaximized=1\n"), std::string::npos);
}

// Closing with default options writes the main window and option sections first, in this exact
// order and with these values.
TEST_F(MainWindow, ClosingWritesTheSettingsFileInItsOrder) {
  Main().SetBounds(10, 20, 900, 640);
  EXPECT_TRUE(Main().close());
  // The tool windows closed with the main window write their places after these sections.
  const std::string mainSections =
            "[MainForm]\n"
            "Left=10\nTop=20\nWidth=900\nHeight=640\nMaximized=0\n\n"
            "[Environment Options]\n"
            "JavaCompilerPath=\nJavaInterpreterPath=\nGenIncludeImpl=1\nGenIncludeCmmt=1\nIndentation=8\n"
            "BrowserFontName=Courier New\nBrowserFontSize=10\nBrowserFontColor=-2147483640\nBrowserFontHeight=-13\n"
            "BrowserFontBold=0\nBrowserFontItalic=0\nBrowserFontUnderline=0\nBrowserFontStrikeOut=0\n"
            "BrowserColor=16777215\n\n"
            "[Diagram Options]\n"
            "FontName=Arial\nFontSize=10\nFontColor=-2147483640\nFontHeight=-13\n"
            "FontBold=0\nFontItalic=0\nFontUnderline=0\nFontStrikeOut=0\nWidth=1500\nHeight=2000\n\n"
            "[Editor Options]\n"
            "FontName=Courier New\nFontSize=10\nFontColor=-2147483640\nFontHeight=-13\n"
            "FontBold=0\nFontItalic=0\nFontUnderline=0\nFontStrikeOut=0\nColor=16777215\n";
  EXPECT_EQ(SettingsText().substr(0, mainSections.size()), mainSections);
}

TEST_F(MainWindow, PatternsAreSavedWholeAndInsertedSelected) {
  DrawClass(102, 42);
  DrawClass(302, 42);
  // The name gets ".pat" added, and the pattern file starts with its count of two storables.
  Modal().Queue(ModalAnswer{mrOk, temp_.File("pair"), 0, {}});
  Main().PatternsSaveAsDesignPatternClick();
  EXPECT_EQ(Modal().Log().back().caption, "Save As Design Pattern");
  ASSERT_TRUE(std::filesystem::exists(temp_.File("pair.pat")));
  EXPECT_EQ(ReadFile(temp_.File("pair.pat")).rfind("<integer>\r\n2\r\n<storable>\r\n", 0), 0u);

  Modal().Queue(ModalAnswer{mrOk, temp_.File("pair.pat"), 0, {}});
  // Inserting adds the pattern's two boxes, leaving four. The existing boxes are deselected and
  // the inserted ones selected.
  Main().PatternsInsertDesignPatternClick();
  EXPECT_EQ(Modal().Log().back().caption, "Insert Design Pattern");
  ASSERT_EQ(Graph().NodeCount(), 4);
  EXPECT_FALSE(Graph().Nodes(0)->Selected());
  EXPECT_TRUE(Graph().Nodes(3)->Selected());
}

// Copy and paste add a second box, cut removes the pasted, selected one, and Delete removes the
// last after it is clicked.
TEST_F(MainWindow, KeysCopyPasteCutAndDeleteTheSelection) {
  DrawClass(102, 42);
  Click(112, 47);
  Key(Qt::Key_C, Qt::ControlModifier);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Graph().NodeCount(), 2);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Graph().NodeCount(), 1);
  Click(112, 47);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Graph().NodeCount(), 0);
}

TEST_F(MainWindow, DoubleClickInspectsClassesButNotJunctions) {
  DrawClass(102, 42);
  DrawClass(102, 302);
  Draw(Main().InheritanceButton, 152, 312, 152, 52);
  modeller::TStorable* inspected = nullptr;
  // The callback notes which element the inspector holds while it is shown, then Cancel closes it.
  Modal().Queue(ModalAnswer{mrCancel, "", 0, [&](QWidget*) { inspected = ClassInspector()->Element(); }});
  DoubleClick(112, 47);
  EXPECT_EQ(Modal().Log().back().kind, "Form");
  EXPECT_EQ(Modal().Log().back().caption, "Class Inspector");
  EXPECT_EQ(inspected, Graph().Nodes(0));

  const size_t shown = Modal().Log().size();
  // The junction lies between the two classes. A double click selects it but shows no form, so the
  // log does not grow.
  DoubleClick(152, 192);
  EXPECT_TRUE(Graph().Nodes(2)->Selected());
  EXPECT_EQ(Modal().Log().size(), shown) << "a junction opens nothing";
}

TEST_F(MainWindow, HelpOpensTheHelpFileBesideTheProgram) {
  // The launch names the help file beside the program along with its main topic, and that file
  // exists in the build folder.
  Main().HelpContentsClick();
  ASSERT_EQ(platform::Launcher::Instance().Launched().size(), 1u);
  const std::string launched = platform::Launcher::Instance().Launched()[0];
  EXPECT_NE(launched.find("Help/Zelvory.html"), std::string::npos) << launched;
  EXPECT_NE(launched.find("IDH_MAIN"), std::string::npos) << launched;
  EXPECT_TRUE(std::filesystem::exists(std::string(TEST_BIN_DIR) + "/zelvory/Help/Zelvory.html"));
}

class Printing : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    // Printing goes to a PDF file in the temporary folder instead of a device.
    platform::Printer().setOutputFormat(QPrinter::PdfFormat);
    platform::Printer().setOutputFileName(QString::fromStdString(temp_.File("diagram.pdf")));
  }
  void TearDown() override {
    // The output file name is cleared again, so the printer shared through platform::Printer()
    // does not keep this test's file.
    platform::Printer().setOutputFileName({});
    MainWindow::TearDown();
  }
};

TEST_F(Printing, TheDiagramPrintsOnOnePageAndLosesItsSelection) {
  DrawClass(102, 42);
  DrawClass(402, 302);
  Graph().SelectAll();
  SaveAs(temp_.File("printed.zel"));
  Modal().Queue(mrOk);
  // The print dialog's OK writes a PDF of more than 1000 bytes. The document name joins the
  // caption and the model file name.
  Main().FilePrintClick();
  EXPECT_EQ(Modal().Log().back().kind, "PrintDialog");
  ASSERT_TRUE(std::filesystem::exists(temp_.File("diagram.pdf")));
  EXPECT_GT(std::filesystem::file_size(temp_.File("diagram.pdf")), 1000u);
  EXPECT_EQ(platform::Printer().docName().toStdString(), "Zelvory 1.0 - printed.zel");
  // Printing clears the selection and hands the canvas back to the screen. The PDF must hold
  // exactly one page.
  EXPECT_EQ(Graph().SelectedCount(), 0);
  EXPECT_EQ(Graph().Canvas(), Main().PaintBox->Canvas()) << "the diagram draws on the screen again";
  EXPECT_EQ(testsupport::RunShell("pdfinfo '" + temp_.File("diagram.pdf") + "' | grep -q '^Pages: *1$'"), 0);
}

TEST_F(Printing, AnEmptyDiagramPrintsAnEmptyPage) {
  // An empty diagram still prints a page. After the file is removed, a cancelled dialog writes
  // none.
  Modal().Queue(mrOk);
  Main().FilePrintClick();
  EXPECT_TRUE(std::filesystem::exists(temp_.File("diagram.pdf")));

  std::filesystem::remove(temp_.File("diagram.pdf"));
  Modal().Queue(mrCancel);
  Main().FilePrintClick();
  EXPECT_FALSE(std::filesystem::exists(temp_.File("diagram.pdf"))) << "a cancelled dialog prints nothing";
}

TEST_F(Printing, ADiagramTooLargeForAPictureIsReportedAndNothingPrinted) {
  DrawClass(102, 42);
  // Moving the box by these offsets makes the diagram too large for a picture. The print must
  // throw with this message, restore the canvas and write no file.
  Graph().Nodes(0)->MoveBy(100000000, 50000000);
  Modal().Queue(mrOk);
  std::string error;
  try {
    Main().FilePrintClick();
  } catch (const platform::Exception& raised) {
    error = raised.Message();
  }
  EXPECT_EQ(error, "The diagram is too large to print.");
  EXPECT_EQ(Graph().Canvas(), Main().PaintBox->Canvas());
  EXPECT_FALSE(std::filesystem::exists(temp_.File("diagram.pdf")));
}

}  // namespace
