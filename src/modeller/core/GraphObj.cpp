/*
 * Keeps a diagram of nodes and edges that TGraph owns, draws, edits, stores and reads. Each edge
 * names its end nodes by index in the graph's node list and is also filed, by rank, in the
 * attachedEdges_ list of each end node, so a node can find its edges. Objects read from a rider
 * join the graph as they are read and are marked readNotDrawn_. They are drawn later: all at once
 * before anything that needs their drawn geometry, or in timed slices driven by a timer. A redraw
 * records a geometry digest when it changes nothing. Later redraws of objects that are settled, or
 * not yet drawn, and would not show on the canvas are skipped until the drawing era changes. Mouse
 * events from the paint box are snapped to the grid and passed to the active handler. Dragging
 * goes through a manipulator that draws an XOR ghost and applies the total offset when the button
 * is released.
 */
#include "modeller/core/GraphObj.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Timer.h"

namespace modeller {

namespace {

// Rejects any value CoordinateInRange refuses, so a file or clipboard can never place a box or a
// route point outside the coordinate bound.
int ReadCoordinate(TRider& rider) {
  int value = rider.ReadInteger();
  if (!CoordinateInRange(value)) throw ERiderReadError("Coordinate out of range!");
  return value;
}

// Each axis goes through ShiftCoordinate on its own, the same way every other move in this file
// does.
TPoint Shifted(const TPoint& point, int dx, int dy) {
  return {ShiftCoordinate(point.X, dx), ShiftCoordinate(point.Y, dy)};
}

// Null when the object is in no graph; the graph's own canvas may also still be null.
platform::TCanvas* CanvasOf(const TObj& object) {
  return object.Graph() != nullptr ? object.Graph()->Canvas() : nullptr;
}

// The face decides every text's size, so every box's.
bool SameFace(const platform::TFont& a, const platform::TFont& b) {
  // Colour is not compared: it changes no text size, so a colour change starts no new drawing era.
  return a.Name == b.Name && a.Size == b.Size && a.Bold == b.Bold && a.Italic == b.Italic &&
         a.Underline == b.Underline && a.StrikeOut == b.StrikeOut;
}

// One step of a well-mixing 64-bit generator: every bit of the input reaches every bit of the output.
unsigned long long Mixed(unsigned long long value) {
  // Every step can be undone (an add, an xor with a right shift, a multiply by an odd constant),
  // so two different inputs never give the same output.
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// Routes match only when they have the same number of points and the same point at every position;
// FollowEndsAsRead uses this to tell that a round changed nothing.
bool SameRoute(const TPoints& a, const TPoints& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (!PointsEqual(a.Point(i), b.Point(i))) return false;
  return true;
}

// A route read against boxes of other sizes rests after a round or two; one that would not is
// left as the last round made it, so drawing never loops.
constexpr int kRoundsToRest = 8;

// How long drawing the objects read may hold up the program before it looks at its input again.
constexpr auto kSettleSlice = std::chrono::milliseconds(20);

}  // namespace

// ---- Geometry digest --------------------------------------------------------------------------

void TGeometryDigest::Add(long long value) {
  // The value is xored into the state built so far before mixing, so each value passes through all
  // the later mixing steps.
  state_ = Mixed(state_ ^ static_cast<unsigned long long>(value));
  ++count_;
}

// An object enters the digest by its address, so the digest changes when an edge gets another end
// node even if both nodes have the same bounds.
void TGeometryDigest::Add(const void* object) { Add(static_cast<long long>(reinterpret_cast<std::uintptr_t>(object))); }

void TGeometryDigest::Add(const TRect& rect) {
  // The sides are added in one fixed order, so the same rectangle always gives the same digest.
  for (int value : {rect.Left, rect.Top, rect.Right, rect.Bottom}) Add(value);
}

// ---- Manipulation ----------------------------------------------------------------------------

void BeginManipulation(TManipulator& manipulator, TObj& object, int x, int y) {
  // BeginDrag lets the manipulator take its ghost from the object first; Moved starts false so the
  // first move knows no ghost is on the canvas yet.
  manipulator.BeginDrag(object, x, y);
  manipulator.Moved = false;
  manipulator.StartX = manipulator.LastX = x;
  manipulator.StartY = manipulator.LastY = y;
}

void TrackManipulation(TManipulator& manipulator, TObj& object, int x, int y) {
  // The offsets are measured from the last tracked position, so each call moves the ghost by one
  // step only.
  int dx = CoordinateDistance(manipulator.LastX, x);
  int dy = CoordinateDistance(manipulator.LastY, y);
  manipulator.LastX = x;
  manipulator.LastY = y;
  platform::TCanvas* canvas = CanvasOf(object);
  // Once a ghost is showing, drawing it again in XOR mode removes it before it moves. The first
  // move instead switches the pen to XOR with GhostColor, so the ghost can later be removed the
  // same way.
  if (manipulator.Moved) {
    if (canvas != nullptr) manipulator.Draw(*canvas);
  } else {
    manipulator.Moved = true;
    if (canvas != nullptr) {
      canvas->Pen.Mode = platform::pmXor;
      canvas->Pen.Color = GhostColor;
    }
  }
  manipulator.MoveBy(dx, dy);
  if (canvas != nullptr) manipulator.Draw(*canvas);
}

// The final XOR draw removes the ghost, and the pen goes back to copy mode. EndDrag gets the whole
// offset from the press to the last position, not the last step.
void EndManipulation(TManipulator& manipulator, TObj& object) {
  platform::TCanvas* canvas = CanvasOf(object);
  if (manipulator.Moved && canvas != nullptr) {
    manipulator.Draw(*canvas);
    canvas->Pen.Mode = platform::pmCopy;
    canvas->Pen.Color = NormalColor;
  }
  manipulator.EndDrag(object, CoordinateDistance(manipulator.StartX, manipulator.LastX),
                      CoordinateDistance(manipulator.StartY, manipulator.LastY));
}

// ---- Handlers ---------------------------------------------------------------------------------

void THandler::Activate() {
  // The handler that was active is deactivated before the new one takes over. OnActivate fires
  // even when this handler was already active or has no group.
  if (group_ != nullptr && group_->ActiveHandler() != this) {
    if (THandler* previous = group_->ActiveHandler()) previous->DoDeactivate();
    group_->SetActiveHandler(this);
  }
  if (OnActivate) OnActivate(this);
}

void THandler::DoDeactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

// ---- TGraph -----------------------------------------------------------------------------------

TGraph::TGraph(TStorable* owner) : TStorable(owner) {}

// Frees the objects without drawing: the canvas may already be gone, and whoever replaces the
// graph repaints the paint box.
TGraph::~TGraph() {
  // canvas_ is cleared first, so nothing freed below can paint on a canvas that may be gone.
  canvas_ = nullptr;
  // Edges are freed before the nodes they are filed under.
  edges_.clear();
  nodes_.clear();
}

// Whatever draws on another canvas finds every object drawn on this one first.
void TGraph::SetCanvas(platform::TCanvas* canvas) {
  // A null canvas is ignored. Objects read are settled on the old canvas before the switch.
  if (canvas == nullptr) return;
  SettleRead();
  canvas_ = canvas;
}

// The bound events hold a token of the graph's life, so a paint box that outlives the graph
// stops calling it.
void TGraph::SetPaintBox(platform::TPaintBox* paintBox) {
  if (paintBox == nullptr) return;
  SettleRead();
  paintBox_ = paintBox;
  canvas_ = paintBox->Canvas();
  // The lambdas hold this as a raw pointer; the weak copy of alive_ is what tells them the graph
  // has been destroyed.
  std::weak_ptr<int> alive = alive_;
  paintBox->OnPaint = [this, alive] {
    if (!alive.expired()) RedrawAll();
  };
  paintBox->OnMouseDown = [this, alive](TMouseButton button, TShiftState shift, int x, int y) {
    if (!alive.expired()) PaintBoxMouseDown(button, shift, x, y);
  };
  paintBox->OnMouseMove = [this, alive](TShiftState shift, int x, int y) {
    if (!alive.expired()) PaintBoxMouseMove(shift, x, y);
  };
  paintBox->OnMouseUp = [this, alive](TMouseButton button, TShiftState shift, int x, int y) {
    if (!alive.expired()) PaintBoxMouseUp(button, shift, x, y);
  };
}

// An index out of range gives null rather than an error. ToNodeObject and FromNodeObject rely on
// this for an edge whose end is not set.
TNode* TGraph::Nodes(int index) const {
  if (index < 0 || index >= NodeCount()) return nullptr;
  return nodes_[static_cast<size_t>(index)].get();
}

TEdge* TGraph::Edges(int index) const {
  if (index < 0 || index >= EdgeCount()) return nullptr;
  return edges_[static_cast<size_t>(index)].get();
}

// Linear search by address; -1 when absent, which RemoveNode turns into EGraphError.
int TGraph::IndexOfNode(const TNode* node) const {
  for (int i = 0; i < NodeCount(); ++i)
    if (nodes_[static_cast<size_t>(i)].get() == node) return i;
  return -1;
}

int TGraph::IndexOfEdge(const TEdge* edge) const {
  for (int i = 0; i < EdgeCount(); ++i)
    if (edges_[static_cast<size_t>(i)].get() == edge) return i;
  return -1;
}

// Counts selected nodes and edges together.
int TGraph::SelectedCount() const {
  auto selected = [](const auto& object) { return object->Selected(); };
  return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), selected) +
                          std::count_if(edges_.begin(), edges_.end(), selected));
}

// The list grows before it takes the object, so a failure leaves the object with its maker.
namespace {

// Room for one more entry before it is added, so that taking ownership cannot fail half-way. The
// room doubles when it runs out, so a long run of additions costs linear time.
template <class List>
void ReserveOneMore(List& list) {
  // Capacity goes 0 to 16, 16 to 32, 32 to 64; it stays put while there is room.
  if (list.size() == list.capacity()) list.reserve(std::max<size_t>(16, list.capacity() * 2));
}

}  // namespace

void TGraph::AddNode(TNode* node) {
  // Refuses null and an object that already belongs to a graph, this one included.
  if (node == nullptr || node->graph_ != nullptr) throw EGraphError("Can not add a Node");
  try {
    // Only the reservation can fail. Its error is reported as EGraphError before the list takes
    // the node, so the caller still owns it.
    ReserveOneMore(nodes_);
  } catch (const std::exception&) {
    throw EGraphError("Can not add a Node");
  }
  // Room was reserved, so this cannot reallocate; from here the list's unique_ptr owns the node.
  nodes_.emplace_back(node);
  node->graph_ = this;
  // Every settled record is dropped, since the set of objects a digest was built against has
  // changed.
  NewDrawingEra();
  Modified = true;
}

void TGraph::AddEdge(TEdge* edge) {
  if (edge == nullptr || edge->graph_ != nullptr) throw EGraphError("Can not add a Edge");
  try {
    ReserveOneMore(edges_);
  } catch (const std::exception&) {
    throw EGraphError("Can not add a Edge");
  }
  edges_.emplace_back(edge);
  edge->graph_ = this;
  // Ranks come from a counter that only grows, so each edge keeps its place in its nodes' attached
  // lists however often it is filed again.
  edge->rank_ = nextEdgeRank_++;
  FileEdge(*edge);
  NewDrawingEra();
  Modified = true;
}

void TGraph::RemoveNode(TNode* node) {
  // Unknown nodes raise EGraphError.
  int index = IndexOfNode(node);
  if (index < 0) throw EGraphError("Can not remove a Node");
  // The node is erased from the canvas while it still has its edges and its place in the list.
  node->SetVisible(false);
  // Its edges go with it; they leave the other nodes' lists while both ends still name theirs.
  while (!node->attachedEdges_.empty()) UnfileEdge(*node->attachedEdges_.back());
  // Erasing from the list destroys the node.
  nodes_.erase(nodes_.begin() + index);
  NewDrawingEra();
  Modified = true;
  // Edges are walked from the last, so removing one does not shift the ones still to be visited.
  // An edge on the removed index goes; indexes above it drop by one. Example: removing node 2
  // turns an edge 5→3 into 4→2.
  for (int i = EdgeCount() - 1; i >= 0; --i) {
    TEdge* edge = Edges(i);
    if (edge->toNode_ == index || edge->fromNode_ == index) {
      RemoveEdge(edge);
      continue;
    }
    if (edge->toNode_ > index) --edge->toNode_;
    if (edge->fromNode_ > index) --edge->fromNode_;
  }
}

void TGraph::RemoveEdge(TEdge* edge) {
  // Unknown edges raise EGraphError.
  int index = IndexOfEdge(edge);
  if (index < 0) throw EGraphError("Can not remove a Edge");
  // The edge is erased, unfiled from both end nodes, then destroyed by the erase from the list.
  edge->SetVisible(false);
  UnfileEdge(*edge);
  edges_.erase(edges_.begin() + index);
  NewDrawingEra();
  Modified = true;
}

void TGraph::RemoveAllNodes() {
  while (NodeCount() > 0) RemoveNode(Nodes(NodeCount() - 1));
}

void TGraph::RemoveAllEdges() {
  while (EdgeCount() > 0) RemoveEdge(Edges(EdgeCount() - 1));
}

void TGraph::Clear() {
  // Edges go first, so RemoveNode finds no edges left to remove.
  RemoveAllEdges();
  RemoveAllNodes();
}

// Drops every object added after a snapshot of the two counts, without drawing and without setting
// Modified. Edges are unfiled first so no kept node's list is left pointing at a destroyed edge.
void TGraph::TakeBack(int nodeCount, int edgeCount) {
  // Unfiles each edge added after the snapshot.
  for (int i = edgeCount; i < EdgeCount(); ++i) UnfileEdge(*Edges(i));
  // Unfiles any edge still filed under a node added after the snapshot.
  for (int i = nodeCount; i < NodeCount(); ++i)
    while (!Nodes(i)->attachedEdges_.empty()) UnfileEdge(*Nodes(i)->attachedEdges_.back());
  if (EdgeCount() > edgeCount) edges_.resize(static_cast<size_t>(edgeCount));
  if (NodeCount() > nodeCount) nodes_.resize(static_cast<size_t>(nodeCount));
  NewDrawingEra();
}

void TGraph::FileEdge(TEdge& edge) {
  // Unfiling first means filing again after an end change leaves neither stale entries nor
  // duplicates.
  UnfileEdge(edge);
  NewDrawingEra();
  TNode* ends[2] = {edge.ToNodeObject(), edge.FromNodeObject()};
  // An edge whose two ends are the same node is filed under it only once.
  if (ends[1] == ends[0]) ends[1] = nullptr;
  for (int end = 0; end < 2; ++end) {
    if (ends[end] == nullptr) continue;
    std::vector<TEdge*>& attached = ends[end]->attachedEdges_;
    // upper_bound by rank keeps each attached list sorted by rank. Example: ranks 1, 4, 7 take
    // rank 5 between 4 and 7.
    auto later = std::upper_bound(attached.begin(), attached.end(), edge.rank_,
                                  [](long long rank, const TEdge* other) { return rank < other->rank_; });
    attached.insert(later, &edge);
    // filedUnder_ records the nodes the edge was filed under, so unfiling does not depend on node
    // indexes that may have shifted since.
    edge.filedUnder_[end] = ends[end];
  }
}

// Works from filedUnder_ alone, so it does nothing to an edge that is not filed, and clears each
// slot it handles.
void TGraph::UnfileEdge(TEdge& edge) {
  for (TNode*& node : edge.filedUnder_) {
    if (node == nullptr) continue;
    std::vector<TEdge*>& attached = node->attachedEdges_;
    auto filed = std::find(attached.begin(), attached.end(), &edge);
    if (filed != attached.end()) attached.erase(filed);
    node = nullptr;
  }
}

void TGraph::SelectInRect(int left, int top, int right, int bottom) {
  // Settling first makes the test meet every object where its drawing puts it.
  SettleRead();
  for (auto& node : nodes_)
    if (node->InRect(left, top, right, bottom)) node->SetSelected(true);
  for (auto& edge : edges_)
    if (edge->InRect(left, top, right, bottom)) edge->SetSelected(true);
}

void TGraph::SelectAll() {
  for (auto& node : nodes_) node->SetSelected(true);
  for (auto& edge : edges_) edge->SetSelected(true);
}

void TGraph::DeselectAll() {
  for (auto& node : nodes_) node->SetSelected(false);
  for (auto& edge : edges_) edge->SetSelected(false);
}

void TGraph::RedrawAll() {
  // Redraw may skip objects that are settled or not yet drawn and out of sight.
  for (int i = 0; i < NodeCount(); ++i) Nodes(i)->Redraw();
  for (int i = 0; i < EdgeCount(); ++i) Edges(i)->Redraw();
}

void TGraph::SettleRead() {
  // With no deadline every object read is drawn in one go.
  if (canvas_ != nullptr) SettleReadUntil(std::nullopt);  // nothing is drawn before there is a canvas
}

void TGraph::SettleSomeRead() {
  // Draws for about kSettleSlice; if objects are left, the timer picks up the rest later.
  if (canvas_ != nullptr && !SettleReadUntil(std::chrono::steady_clock::now() + kSettleSlice)) SettleLater();
}

// In list order, nodes first, as a redraw of everything would.
bool TGraph::SettleReadUntil(std::optional<std::chrono::steady_clock::time_point> deadline) {
  // Returns false only after settling an object when the deadline has passed. Each call therefore
  // draws at least one waiting object, and a slice can run over by one object's drawing.
  auto settle = [&](TObj& object) {
    if (!object.readNotDrawn_) return true;
    object.Settle();
    return !deadline || std::chrono::steady_clock::now() < *deadline;
  };
  for (int i = 0; i < NodeCount(); ++i)
    if (!settle(*Nodes(i))) return false;
  for (int i = 0; i < EdgeCount(); ++i)
    if (!settle(*Edges(i))) return false;
  return true;
}

void TGraph::SettleLater() {
  // The timer is made once and reused.
  if (!settleTimer_) {
    settleTimer_ = std::make_unique<platform::TTimer>();
    settleTimer_->SetInterval(1);
    std::weak_ptr<int> alive = alive_;
    settleTimer_->OnTimer = [this, alive] {
      // The weak copy of alive_ stops the timer from calling a graph that is gone.
      if (alive.expired()) return;
      // The timer turns itself off before the slice; SettleSomeRead turns it on again only when
      // objects are left.
      settleTimer_->SetEnabled(false);
      SettleSomeRead();
    };
  }
  settleTimer_->SetEnabled(true);
}

long long TGraph::DrawingEra() {
  // A new era starts when the canvas changes or the font face differs from the copy kept. Sizes
  // follow the face, so every record settled under the old one is stale.
  if (canvas_ != eraCanvas_ || !eraFont_ || !SameFace(*eraFont_, canvas_->Font)) {
    eraCanvas_ = canvas_;
    eraFont_ = std::make_unique<platform::TFont>(canvas_->Font);
    NewDrawingEra();
  }
  return drawingEra_;
}

bool TGraph::MaySkipRedraw(const TObj& object) {
  // Skipping needs a canvas, and an object that is either not drawn yet or settled in this era
  // with unchanged geometry.
  if (canvas_ == nullptr || !(object.readNotDrawn_ || object.Settled())) return false;
  if (object.RedrawShows(*canvas_)) return false;
  // A skipped object that was never drawn is still drawn later by the timed settling.
  if (object.readNotDrawn_) SettleLater();
  return true;
}

void TGraph::Refresh() {
  // Raises EGraphError when no paint box is set.
  if (paintBox_ == nullptr) throw EGraphError("PaintBox property is not assigned");
  paintBox_->Refresh();
}

// Nodes are tested before edges, each in list order, so the first node hit wins over any edge.
TObj* TGraph::ObjectAt(int x, int y) const {
  for (const auto& node : nodes_)
    if (node->HitTest(x, y)) return node.get();
  for (const auto& edge : edges_)
    if (edge->HitTest(x, y)) return edge.get();
  return nullptr;
}

// Every coordinate of a cell goes to the cell's centre line, negative ones included, so snapping
// a snapped value changes nothing. A centre beyond the coordinate bound gives way to the centre
// of the neighbouring cell inside it.
void TGraph::SnapToGrid(int& value) const {
  // Requires grid_ > 0. With grid_ 10: 23 gives cell start 20 and centre 25; -3 gives ((-3 % 10) +
  // 10) % 10 = 7, cell start -10 and centre -5; 25 stays 25.
  long long cellStart = static_cast<long long>(value) - (((value % grid_) + grid_) % grid_);
  long long centre = cellStart + grid_ / 2;
  // Stepping back or forward one whole cell lands on the centre of the neighbouring cell.
  if (centre > MaxCoordinate) centre -= grid_;
  if (centre < -MaxCoordinate) centre += grid_;
  value = static_cast<int>(centre);
}

TRect TGraph::GetSelectionBounds() const {
  // Stays a default TRect when nothing is selected.
  TRect bounds;
  bool any = false;
  auto unite = [&](const TObj& object) {
    if (!object.Selected()) return;
    TRect next = object.GetBounds();
    if (!any) {
      bounds = next;
      any = true;
      return;
    }
    bounds.Left = std::min(bounds.Left, next.Left);
    bounds.Top = std::min(bounds.Top, next.Top);
    bounds.Right = std::max(bounds.Right, next.Right);
    bounds.Bottom = std::max(bounds.Bottom, next.Bottom);
  };
  for (const auto& node : nodes_) unite(*node);
  for (const auto& edge : edges_) unite(*edge);
  return bounds;
}

TPoint TGraph::FarCorner() const {
  // Starting at 0,0 keeps the corner from going negative even when every object lies left of or
  // above the origin.
  TPoint corner{0, 0};
  auto extend = [&corner](const TObj& object) {
    TRect bounds = object.GetBounds();
    corner.X = std::max(corner.X, bounds.Right);
    corner.Y = std::max(corner.Y, bounds.Bottom);
  };
  for (const auto& node : nodes_) extend(*node);
  for (const auto& edge : edges_) extend(*edge);
  return corner;
}

// Every box and every edge moves before any of them is drawn again. A box that sizes itself when
// drawn pulls the ends of its edges that no longer lie on it; drawn before its edges had moved, it
// would pull them once and their own move would carry them a second time.
void TGraph::MoveSelection(int dx, int dy) {
  // Objects read and not yet drawn are drawn first, so their erase and move start from their drawn
  // geometry.
  SettleRead();
  std::vector<TNode*> moved;
  for (int i = 0; i < NodeCount(); ++i) {
    TNode* node = Nodes(i);
    if (!node->Selected()) continue;
    node->Erase();
    node->MoveBy(dx, dy);
    moved.push_back(node);
    Modified = true;
  }
  for (int i = 0; i < EdgeCount(); ++i) {
    // Every edge is erased and moved, selected or not. TOrthogonalEdge::MoveBy decides from its
    // end nodes whether the whole route or one end moves.
    Edges(i)->Erase();
    Edges(i)->MoveBy(dx, dy);
  }
  // Noting the geometry each drawing leaves as it found it spares the second round the objects out
  // of sight that it would not change.
  for (TNode* node : moved) node->RedrawNoting([node] { node->Draw(); });
  for (int i = 0; i < EdgeCount(); ++i) {
    TEdge* edge = Edges(i);
    edge->RedrawNoting([edge] { edge->Draw(); });
  }
  // The second round draws what the first left changed; objects out of sight that were settled by
  // the round above are skipped.
  RedrawAll();
}

void TGraph::DeleteSelection() {
  SettleRead();
  // Nodes are removed from the last so lower indexes stay valid. Their edges go with them, so the
  // edge loop below sees only the edges left.
  for (int i = NodeCount() - 1; i >= 0; --i)
    if (Nodes(i)->Selected()) RemoveNode(Nodes(i));
  for (int i = EdgeCount() - 1; i >= 0; --i)
    if (Edges(i)->Selected()) RemoveEdge(Edges(i));
  RedrawAll();
}

// The clipboard gets the selected nodes, then copies of the edges between two of them whose node
// indexes count within the copied nodes.
void TGraph::CopySelection() {
  // The limit is checked before the clipboard is cleared, so a refused copy leaves the clipboard
  // as it was.
  if (SelectedCount() > MaxCopiedObjects) throw EGraphError("Too many objects are selected!");
  SettleRead();
  TClipBoardRider& clipboard = ClipBoardRider();
  clipboard.Clear();
  std::vector<int> copiedNodes;
  for (int i = 0; i < NodeCount(); ++i) {
    if (!Nodes(i)->Selected()) continue;
    clipboard.WriteObject(Nodes(i));
    copiedNodes.push_back(i);
  }
  auto positionOf = [&](int nodeIndex) {
    auto found = std::find(copiedNodes.begin(), copiedNodes.end(), nodeIndex);
    return found == copiedNodes.end() ? -1 : static_cast<int>(found - copiedNodes.begin());
  };
  // Only edges with both ends selected are copied, and always after every copied node.
  for (const auto& edge : edges_) {
    TNode* to = edge->ToNodeObject();
    TNode* from = edge->FromNodeObject();
    if (to == nullptr || from == nullptr || !to->Selected() || !from->Selected()) continue;
    // The edge is copied by writing it to a scratch rider and reading it back, so the original
    // keeps its indexes.
    TRider scratch;
    scratch.WriteObject(edge.get());
    scratch.Reset();
    std::unique_ptr<TStorable> copy(scratch.ReadObject());
    auto* copiedEdge = dynamic_cast<TEdge*>(copy.get());
    if (copiedEdge == nullptr) throw EGraphError("Can not add a Edge");
    // Indexes become positions among the copied nodes. Example: with nodes 2, 5 and 7 copied, an
    // edge 7→2 is written as 2→0.
    copiedEdge->toNode_ = positionOf(edge->ToNode());
    copiedEdge->fromNode_ = positionOf(edge->FromNode());
    // The copy is freed by its unique_ptr once written.
    clipboard.WriteObject(copiedEdge);
  }
}

void TGraph::CutSelection() {
  CopySelection();
  DeleteSelection();
}

TObj* TGraph::ReadGraphObject(TRider& rider, int firstNode) {
  // The counts are taken before the read so any failure below can take back every object this read
  // added.
  int nodesBefore = NodeCount();
  int edgesBefore = EdgeCount();
  // With the graph as owner, each object read joins it through JoinOwner while it is read.
  rider.SetOwner(this);
  TStorable* read = nullptr;
  try {
    read = rider.ReadObject();
  } catch (...) {
    TakeBack(nodesBefore, edgesBefore);
    throw;
  }
  auto* object = dynamic_cast<TObj*>(read);
  if (object == nullptr || object->Graph() != this) {
    // Only an object that is not HeldByOwner is deleted here; whatever joined the graph goes with
    // TakeBack.
    if (!read->HeldByOwner()) delete read;
    TakeBack(nodesBefore, edgesBefore);
    throw ERiderReadError("Object is not part of a diagram!");
  }
  if (auto* edge = dynamic_cast<TEdge*>(object)) {
    // Edge indexes in a rider count from firstNode. Example: firstNode 10 and 13 nodes give 3
    // available; index 2 is valid and becomes node 12.
    int available = NodeCount() - firstNode;
    auto names = [available](int index) { return index >= 0 && index < available; };
    if (!names(edge->toNode_) || !names(edge->fromNode_)) {
      TakeBack(nodesBefore, edgesBefore);
      throw ERiderReadError("Edge refers to a missing node!");
    }
    edge->toNode_ += firstNode;
    edge->fromNode_ += firstNode;
    // EndsFit runs only after the shift, when both indexes name real nodes.
    if (!edge->EndsFit(*edge->ToNodeObject(), *edge->FromNodeObject())) {
      TakeBack(nodesBefore, edgesBefore);
      throw ERiderReadError("Edge joins nodes of the wrong kind!");
    }
    // AddEdge filed the edge while its indexes were still those from the rider; filing again puts
    // it under its real ends.
    FileEdge(*edge);
  }
  // The object is left to be drawn by settling, not drawn here.
  object->readNotDrawn_ = true;
  return object;
}

void TGraph::ReadIntoGraph(TRider& rider, int count, int firstNode) {
  for (int i = 0; i < count; ++i) {
    TObj* object = ReadGraphObject(rider, firstNode);
    // SetSelected may skip painting for an object read and not yet drawn; settling later draws it
    // in the selected colour.
    object->SetSelected(true);
    Modified = true;
  }
}

void TGraph::PasteClipboard() {
  DeselectAll();
  int nodesBefore = NodeCount();
  int edgesBefore = EdgeCount();
  TClipBoardRider& clipboard = ClipBoardRider();
  // Reading starts at the clipboard's first object, so the same clipboard can be pasted again.
  clipboard.Reset();
  clipboard.Graph = this;
  try {
    // firstNode is the node count before the paste, so clipboard indexes (positions among copied
    // nodes) name the pasted copies.
    ReadIntoGraph(clipboard.Rider(), clipboard.Count(), nodesBefore);
  } catch (...) {
    // One bad object takes back the whole paste, the objects before it included.
    TakeBack(nodesBefore, edgesBefore);
    if (paintBox_ != nullptr) paintBox_->Refresh();
    throw;
  }
  Refresh();
}

platform::TFileStamp TGraph::SaveDesignPattern(const std::string& fileName,
                                               std::optional<platform::TFileStamp> known) {
  SettleRead();
  // The rider writes one total count, then nodes, then edges. Edge indexes are absolute, and
  // InsertDesignPattern adds the node count at insert time, so they name the inserted nodes.
  TFileRider rider(fileName, rmWrite);
  rider.WriteInteger(NodeCount() + EdgeCount());
  for (const auto& node : nodes_) rider.WriteObject(node.get());
  for (const auto& edge : edges_) rider.WriteObject(edge.get());
  return rider.Save(known);
}

platform::TFileStamp TGraph::InsertDesignPattern(const std::string& fileName) {
  TFileRider rider(fileName, rmRead);
  InsertDesignPattern(rider);
  return rider.Stamp();
}

void TGraph::InsertDesignPattern(TRider& rider) {
  DeselectAll();
  int nodesBefore = NodeCount();
  int edgesBefore = EdgeCount();
  try {
    // The count is bounded by INT32_MAX before any object is read.
    int count = ReadCount(rider, INT32_MAX);
    ReadIntoGraph(rider, count, nodesBefore);
  } catch (...) {
    // A failure anywhere takes back every object this insert added, not only the one that failed.
    TakeBack(nodesBefore, edgesBefore);
    if (paintBox_ != nullptr) paintBox_->Refresh();
    throw;
  }
  Modified = true;
  Refresh();
}

void TGraph::Dispatch(const std::function<void(THandler&)>& call) {
  // A missing handler and any error raised by the handler both come out as the same EGraphError;
  // the handler's own error is lost.
  try {
    if (handlerGroup_ == nullptr || handlerGroup_->ActiveHandler() == nullptr)
      throw EGraphError("HandlerGroup Error!");
    call(*handlerGroup_->ActiveHandler());
  } catch (...) {
    throw EGraphError("HandlerGroup Error!");
  }
}

// A hand on the diagram meets every object where its drawing puts it.
void TGraph::PaintBoxMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Objects read are drawn first, so the handler hits each object where it appears.
  SettleRead();
  SnapToGrid(x);
  SnapToGrid(y);
  Dispatch([&](THandler& handler) { handler.MouseDown(*this, button, shift, x, y); });
}

void TGraph::PaintBoxMouseMove(TShiftState shift, int x, int y) {
  SnapToGrid(x);
  SnapToGrid(y);
  // Moves with no mouse button held never reach the handler; moves do not settle objects read.
  if ((shift & (platform::ssLeft | platform::ssRight | platform::ssMiddle)) == 0) return;
  Dispatch([&](THandler& handler) { handler.MouseMove(*this, shift, x, y); });
}

void TGraph::PaintBoxMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  SettleRead();
  SnapToGrid(x);
  SnapToGrid(y);
  Dispatch([&](THandler& handler) { handler.MouseUp(*this, button, shift, x, y); });
}

// The file holds every object where drawing puts it, those read and not drawn yet included.
void TGraph::Store(TRider& rider) const {
  // Settling draws, which is why const is cast away: the file gets the geometry drawing gives.
  const_cast<TGraph*>(this)->SettleRead();
  TStorable::Store(rider);
  // Nodes, then edges, each list after its count; Load reads the two lists in this order.
  rider.WriteInteger(NodeCount());
  for (const auto& node : nodes_) rider.WriteObject(node.get());
  rider.WriteInteger(EdgeCount());
  for (const auto& edge : edges_) rider.WriteObject(edge.get());
}

// Objects join the graph while they are read; one that fails half-way is taken back, the ones
// before it stay.
void TGraph::Load(TRider& rider) {
  // Edges are read with firstNode 0, so their stored indexes are absolute node indexes.
  TStorable::Load(rider);
  for (int list = 0; list < 2; ++list) {
    int count = ReadCount(rider, INT32_MAX);
    for (int i = 0; i < count; ++i) ReadGraphObject(rider, 0);
  }
}

// ---- TObj -------------------------------------------------------------------------------------

TObj::~TObj() = default;

// Null when the object is in no graph.
platform::TCanvas* TObj::Canvas() const { return graph_ != nullptr ? graph_->Canvas() : nullptr; }

void TObj::SetVisible(bool visible) {
  // Erase paints whatever the visibility; Draw paints only when the object is visible.
  if (visible == visible_) return;
  Erase();
  visible_ = visible;
  Draw();
}

void TObj::SetSelected(bool selected) {
  if (selected == selected_) return;
  // The skipping path only flips the flag; the later drawing shows the new colour.
  if (graph_ != nullptr && graph_->MaySkipRedraw(*this)) {
    selected_ = selected;
    return;
  }
  RedrawNoting([&] {
    Erase();
    selected_ = selected;
    Draw();
  });
}

void TObj::Erase() {
  // Erasing drops the settled record: the object is no longer on the canvas as recorded.
  settledEra_ = -1;
  PaintErased();
}

void TObj::Draw() {
  // Every drawing snaps the object to the grid before painting, so what is drawn always lies on
  // the grid.
  readNotDrawn_ = false;
  SnapToGrid();
  PaintVisible();
}

void TObj::DigestGeometry(TGeometryDigest&) const {}

void TObj::RedrawNoting(const std::function<void()>& redraw) {
  TGeometryDigest before, after;
  // -1 when there is no graph or canvas; then nothing is recorded.
  long long era = graph_ != nullptr && Canvas() != nullptr ? graph_->DrawingEra() : -1;
  if (era >= 0) DigestGeometry(before);
  redraw();
  // Nothing is recorded when the object digests nothing, or when the redraw started a new era (a
  // face change, say).
  if (era < 0 || before.Empty() || graph_->DrawingEra() != era) return;
  DigestGeometry(after);
  // Only a redraw that changed no digested geometry leaves the object settled.
  if (after.Value() != before.Value()) return;
  settled_ = after.Value();
  settledEra_ = era;
}

bool TObj::Settled() const {
  // A negative era ends the test before graph_ is used; a record exists only for an object that
  // had a graph.
  if (settledEra_ < 0 || settledEra_ != graph_->DrawingEra()) return false;
  TGeometryDigest now;
  DigestGeometry(now);
  return now.Value() == settled_;
}

// The base class counts every object as in sight, so it is always painted.
bool TObj::InSight(const platform::TCanvas&) const { return true; }

void TObj::PaintErased() {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr) return;
  // The object is painted again in the background colour to cover it, then the colours go back to
  // normal.
  canvas->Pen.Color = canvas->Font.Color = BackgroundColor;
  if (InSight(*canvas)) Paint();
  canvas->Pen.Color = canvas->Font.Color = NormalColor;
}

void TObj::PaintVisible() {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr || !visible_) return;
  // The same colours are reset after painting, so the next object starts from NormalColor.
  canvas->Pen.Color = canvas->Font.Color = selected_ ? SelectedColor : NormalColor;
  if (InSight(*canvas)) Paint();
  canvas->Pen.Color = canvas->Font.Color = NormalColor;
}

void TObj::Redraw() {
  // An object with no graph is always drawn at once.
  if (graph_ == nullptr || !graph_->MaySkipRedraw(*this)) RedrawNow();
}

void TObj::Settle() {
  // Does nothing for an object that has already been drawn.
  if (readNotDrawn_) RedrawNow();
}

void TObj::RedrawNow() {
  RedrawNoting([&] {
    Erase();
    Draw();
  });
}

void TObj::Snap(int& value) const {
  // No snapping without a graph.
  if (graph_ != nullptr) graph_->SnapToGrid(value);
}

void TObj::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // User events fire before a drag starts, whatever the button.
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  if ((shift & platform::ssLeft) && (shift & platform::ssDouble) && OnDblClick) OnDblClick(this);
  if (button != platform::mbLeft) return;
  // The manipulator is made at the first left press and kept until the left button is released.
  if (!manipulator_) manipulator_ = CreateManipulator();
  BeginManipulation(*manipulator_, *this, x, y);
}

void TObj::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
  if ((shift & platform::ssLeft) && manipulator_) TrackManipulation(*manipulator_, *this, x, y);
}

void TObj::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == platform::mbLeft && manipulator_) {
    // The manipulator is moved out first, so the object has none while EndDrag moves or redraws
    // objects; it is freed at the end of this block.
    std::unique_ptr<TManipulator> ending = std::move(manipulator_);
    EndManipulation(*ending, *this);
  }
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

// ---- Nodes ------------------------------------------------------------------------------------

void TNode::JoinOwner() {
  // Joins only a TGraph owner; AddNode may raise EGraphError.
  if (auto* graph = dynamic_cast<TGraph*>(Owner())) graph->AddNode(this);
}

bool TNode::RedrawShows(const platform::TCanvas& canvas) const {
  // A node that is out of sight still shows if any of its edges is in sight, since drawing the
  // node can move their ends.
  if (InSight(canvas)) return true;
  return std::any_of(attachedEdges_.begin(), attachedEdges_.end(),
                     [&](const TEdge* edge) { return edge->InSight(canvas); });
}

// The node's drawing sizes it and makes the ends of its edges follow, against their far ends.
void TNode::DigestGeometry(TGeometryDigest& digest) const {
  // The digest covers what drawing the node can change or depends on: its bounds, each edge's
  // identity and route, and the bounds of the boxes at the edges' far ends.
  digest.Add(GetBounds());
  for (const TEdge* edge : attachedEdges_) {
    digest.Add(edge);
    edge->DigestGeometry(digest);
    for (const TNode* end : {edge->ToNodeObject(), edge->FromNodeObject()})
      if (end != nullptr && end != this) digest.Add(end->GetBounds());
  }
}

void TRectangularNode::Store(TRider& rider) const {
  TNode::Store(rider);
  // The sides are written in the order Load reads them.
  rider.WriteInteger(Left);
  rider.WriteInteger(Top);
  rider.WriteInteger(Right);
  rider.WriteInteger(Bottom);
}

void TRectangularNode::Load(TRider& rider) {
  TNode::Load(rider);
  // Each side passes the coordinate bound check or the read fails.
  Left = ReadCoordinate(rider);
  Top = ReadCoordinate(rider);
  Right = ReadCoordinate(rider);
  Bottom = ReadCoordinate(rider);
}

void TRectangularNode::Paint() {
  // Five points close the outline back at the top-left corner.
  if (platform::TCanvas* canvas = Canvas())
    canvas->Polyline({{Left, Top}, {Right, Top}, {Right, Bottom}, {Left, Bottom}, {Left, Top}});
}

void TRectangularNode::MoveBy(int dx, int dy) {
  Left = ShiftCoordinate(Left, dx);
  Right = ShiftCoordinate(Right, dx);
  Top = ShiftCoordinate(Top, dy);
  Bottom = ShiftCoordinate(Bottom, dy);
}

void TRectangularNode::SnapToGrid() {
  Snap(Left);
  Snap(Top);
  Snap(Right);
  Snap(Bottom);
}

bool TRectangularNode::HitTest(int x, int y) const {
  // Border points count as hits; a box whose Left exceeds Right, or Top exceeds Bottom, is never
  // hit.
  return Left <= x && x <= Right && Top <= y && y <= Bottom;
}

bool TRectangularNode::InRect(int left, int top, int right, int bottom) const {
  return RectMeetsArea({left, top, right, bottom}, GetBounds());
}

std::unique_ptr<TManipulator> TRectangularNode::CreateManipulator() {
  return std::make_unique<TRectangularNodeManipulator>();
}

void TRectangularNode::Place(int x1, int y1, int x2, int y2) {
  // Each coordinate is clamped on its own; the order of the corners is kept as given.
  Left = ClampCoordinate(x1);
  Top = ClampCoordinate(y1);
  Right = ClampCoordinate(x2);
  Bottom = ClampCoordinate(y2);
}

TRect TRectangularNode::GetBounds() const { return {Left, Top, Right, Bottom}; }

void TRectangularNode::ClipToBorder(const TEdge&, TPoint& p, TPoint& q) const {
  // When p and q share an X the end segment is vertical, so p goes to the top or bottom side
  // facing q; otherwise to the left or right side. Example: p (5,20), q (5,50) gives p.Y = Bottom.
  if (q.X == p.X)
    p.Y = q.Y < p.Y ? Top : Bottom;
  else
    p.X = q.X < p.X ? Left : Right;
}

// An edge read and not drawn yet is left as read: following one box before the box at its other
// end had its size would make its route depend on which of them came into sight first.
void TRectangularNode::SetBounds(int left, int top, int right, int bottom) {
  // The shifts of the right and bottom sides are measured before Place changes them.
  int dRight = CoordinateDistance(Right, ClampCoordinate(right));
  int dBottom = CoordinateDistance(Bottom, ClampCoordinate(bottom));
  Place(left, top, right, bottom);
  if (Graph() == nullptr) return;
  bool edgesWait = false;
  const std::vector<TEdge*>& attached = AttachedEdges();
  for (size_t i = 0; i < attached.size(); ++i) {
    auto* edge = dynamic_cast<TOrthogonalEdge*>(attached[i]);
    if (edge == nullptr || edge->PointCount() == 0) continue;
    // Any edge still to be drawn keeps its route; the shift is saved below for PullReadEnd.
    if (edge->ReadNotDrawn()) {
      edgesWait = true;
      continue;
    }
    // An edge whose two ends are this box follows twice, once for each end.
    if (edge->ToNodeObject() == this) FollowBounds(*edge, true, dRight, dBottom);
    if (edge->FromNodeObject() == this) FollowBounds(*edge, false, dRight, dBottom);
  }
  if (edgesWait) {
    movedRight_ += dRight;
    movedBottom_ += dBottom;
  }
}

void TRectangularNode::PullReadEnd(TOrthogonalEdge& edge, bool toEnd) const {
  if (edge.PointCount() == 0) return;
  // Applies the shift saved while the edge waited, clamped to the coordinate bound.
  PullEnd(edge, toEnd, ClampCoordinate(movedRight_), ClampCoordinate(movedBottom_));
}

void TRectangularNode::SizeFromCorner(long long width, long long height) {
  int left = Left, top = Top;
  Snap(left);
  Snap(top);
  // The sums are done in long long before clamping. Example with grid 10: left 20 and width 35
  // give right 55, which snaps to 55.
  int right = ClampCoordinate(left + width), bottom = ClampCoordinate(top + height);
  Snap(right);
  Snap(bottom);
  SetBounds(left, top, right, bottom);
}

// An end outside the new bounds moves with the right and bottom sides; when the box has shrunk
// past it, it moves on to the nearest point of the box, so it never stays off the border.
void TRectangularNode::PullEnd(TOrthogonalEdge& edge, bool toEnd, int dRight, int dBottom) const {
  // Point 0 is the ToNode end, the last point the FromNode end.
  auto end = [&] { return edge.Points.Point(toEnd ? 0 : edge.PointCount() - 1); };
  auto moveEnd = [&](int dx, int dy) { toEnd ? edge.MoveToEnd(dx, dy) : edge.MoveFromEnd(dx, dy); };
  // An end already inside the box is left where it is.
  if (!HitTest(end().X, end().Y)) {
    moveEnd(dRight, dBottom);
    TPoint moved = end();
    // std::max keeps the clamp range valid when the box is inverted.
    if (!HitTest(moved.X, moved.Y))
      moveEnd(std::clamp(moved.X, Left, std::max(Left, Right)) - moved.X,
              std::clamp(moved.Y, Top, std::max(Top, Bottom)) - moved.Y);
  }
  edge.Normalize();
}

void TRectangularNode::HoldEnd(TOrthogonalEdge& edge, bool toEnd) const {
  // A zero shift only brings an end that lies outside back onto the box.
  if (edge.PointCount() > 0) PullEnd(edge, toEnd, 0, 0);
}

void TRectangularNode::FollowBounds(TOrthogonalEdge& edge, bool toEnd, int dRight, int dBottom) const {
  // Erased before the change and drawn after it, so no part of the old route stays on the canvas.
  edge.Erase();
  PullEnd(edge, toEnd, dRight, dBottom);
  edge.Draw();
}

// The ghost starts as the node's bounds.
void TRectangularNodeManipulator::BeginDrag(TObj& object, int, int) { Ghost = object.GetBounds(); }

void TRectangularNodeManipulator::Draw(platform::TCanvas& canvas) {
  DrawRectOutline(canvas, Ghost.Left, Ghost.Top, Ghost.Right, Ghost.Bottom);
}

void TRectangularNodeManipulator::MoveBy(int dx, int dy) {
  Ghost.Left = ShiftCoordinate(Ghost.Left, dx);
  Ghost.Right = ShiftCoordinate(Ghost.Right, dx);
  Ghost.Top = ShiftCoordinate(Ghost.Top, dy);
  Ghost.Bottom = ShiftCoordinate(Ghost.Bottom, dy);
}

void TRectangularNodeManipulator::EndDrag(TObj& object, int dx, int dy) {
  // The whole selection moves by the total offset of the drag, not only the node dragged.
  if (object.Graph() != nullptr) object.Graph()->MoveSelection(dx, dy);
}

// ---- Edges ------------------------------------------------------------------------------------

void TEdge::JoinOwner() {
  if (auto* graph = dynamic_cast<TGraph*>(Owner())) graph->AddEdge(this);
}

void TEdge::CheckNodeIndex(int index) const {
  // Also refuses any index while the edge is in no graph.
  if (Graph() == nullptr || index < 0 || index >= Graph()->NodeCount())
    throw EEdgeError("Index out of Nodes Bounds");
}

void TEdge::SetToNode(int index) {
  // Setting the same index does nothing; a change files the edge again under its new ends.
  if (index == toNode_) return;
  CheckNodeIndex(index);
  toNode_ = index;
  EndsChanged();
}

void TEdge::SetFromNode(int index) {
  if (index == fromNode_) return;
  CheckNodeIndex(index);
  fromNode_ = index;
  EndsChanged();
}

void TEdge::EndsChanged() {
  if (Graph() != nullptr) Graph()->FileEdge(*this);
}

// Null without a graph or when the index names no node.
TNode* TEdge::ToNodeObject() const { return Graph() != nullptr ? Graph()->Nodes(toNode_) : nullptr; }
TNode* TEdge::FromNodeObject() const { return Graph() != nullptr ? Graph()->Nodes(fromNode_) : nullptr; }

void TEdge::Store(TRider& rider) const {
  TObj::Store(rider);
  rider.WriteInteger(toNode_);
  rider.WriteInteger(fromNode_);
}

void TEdge::Load(TRider& rider) {
  TObj::Load(rider);
  // The indexes are read raw; ReadGraphObject checks and shifts them.
  toNode_ = rider.ReadInteger();
  fromNode_ = rider.ReadInteger();
}

bool TEdge::EndsFit(const TNode&, const TNode&) const { return true; }

void TEdge::Place(int x1, int y1, int x2, int y2) {
  if (Graph() == nullptr) return;
  // A node under (x2,y2) becomes the ToNode and one under (x1,y1) the FromNode; an end over no
  // node keeps its index, and an edge under the point is ignored.
  if (auto* node = dynamic_cast<TNode*>(Graph()->ObjectAt(x2, y2))) toNode_ = Graph()->IndexOfNode(node);
  if (auto* node = dynamic_cast<TNode*>(Graph()->ObjectAt(x1, y1))) fromNode_ = Graph()->IndexOfNode(node);
  EndsChanged();
}

void TOrthogonalEdge::Store(TRider& rider) const {
  TEdge::Store(rider);
  // The point count, then x and y of each point, in the order Load reads them.
  rider.WriteInteger(Points.Count());
  for (int i = 0; i < Points.Count(); ++i) {
    rider.WriteInteger(Points.Point(i).X);
    rider.WriteInteger(Points.Point(i).Y);
  }
}

void TOrthogonalEdge::Load(TRider& rider) {
  TEdge::Load(rider);
  // The count is bounded by what TPoints can hold.
  int count = ReadCount(rider, TPoints::Capacity);
  Points.Clear();
  for (int i = 0; i < count; ++i) {
    int x = ReadCoordinate(rider);
    int y = ReadCoordinate(rider);
    Points.Add({x, y});
  }
}

void TOrthogonalEdge::Paint() {
  if (platform::TCanvas* canvas = Canvas()) Points.Draw(*canvas);
}

void TOrthogonalEdge::MoveBy(int dx, int dy) {
  TNode* to = ToNodeObject();
  TNode* from = FromNodeObject();
  bool toSelected = to != nullptr && to->Selected();
  bool fromSelected = from != nullptr && from->Selected();
  // Both ends selected moves the whole route; one moves only that end; neither leaves the route as
  // it is.
  if (toSelected && fromSelected)
    MoveAllPoints(dx, dy);
  else if (toSelected)
    MoveToEnd(dx, dy);
  else if (fromSelected)
    MoveFromEnd(dx, dy);
}

void TOrthogonalEdge::SnapToGrid() {
  // Each point is snapped on both axes and written back.
  for (int i = 0; i < Points.Count(); ++i) {
    TPoint point = Points.Point(i);
    Snap(point.X);
    Snap(point.Y);
    Points.SetPoint(i, point);
  }
}

bool TOrthogonalEdge::HitTest(int x, int y) const { return Points.HitTest(x, y); }

bool TOrthogonalEdge::InRect(int left, int top, int right, int bottom) const {
  return Points.IntersectsRect(left, top, right, bottom);
}

std::unique_ptr<TManipulator> TOrthogonalEdge::CreateManipulator() {
  return std::make_unique<TOrthogonalEdgeManipulator>();
}

void TOrthogonalEdge::Place(int x1, int y1, int x2, int y2) {
  TEdge::Place(x1, y1, x2, y2);
  // The ends are chosen first, so Route's Normalize trims and clips against the right boxes.
  Route(x1, y1, x2, y2);
}

void TOrthogonalEdge::Route(int x1, int y1, int x2, int y2) {
  x1 = ClampCoordinate(x1);
  y1 = ClampCoordinate(y1);
  x2 = ClampCoordinate(x2);
  y2 = ClampCoordinate(y2);
  // Point 0 is the ToNode end. Example: from (10,10) to (50,40) gives (50,40), (10,40), (10,10).
  Points.Clear();
  Points.Add({x2, y2});
  Points.Add({x1, y2});
  Points.Add({x1, y1});
  Normalize();
}

TRect TOrthogonalEdge::GetBounds() const { return Points.GetBounds(); }

// The route's lines, widened by the pen and what the edge paints around them.
bool TOrthogonalEdge::InSight(const platform::TCanvas& canvas) const {
  // A route of fewer than two points draws nothing and is never in sight.
  if (Points.Count() < 2) return false;
  TRect route = Points.GetBounds();
  // The route's box is widened on every side by the pen width, one more pixel and Reach.
  int reach = canvas.Pen.Width + 1 + Reach(canvas);
  return canvas.Shows({route.Left - reach, route.Top - reach, route.Right + 1 + reach, route.Bottom + 1 + reach});
}

// The base edge paints nothing around its lines.
int TOrthogonalEdge::Reach(const platform::TCanvas&) const { return 0; }

// Both end boxes take their size first; then each end follows what drawing its box changed since
// it was read, the ToNode's first, and both ends hold to their boxes until the route rests, as
// drawing it again and again would leave it. So the route is the same whichever of the three came
// into sight first, and drawing it again changes nothing.
void TOrthogonalEdge::Draw() {
  if (ReadNotDrawn()) FollowEndsAsRead();
  TEdge::Draw();
}

void TOrthogonalEdge::FollowEndsAsRead() {
  auto* to = dynamic_cast<TRectangularNode*>(ToNodeObject());
  auto* from = dynamic_cast<TRectangularNode*>(FromNodeObject());
  // Drawing the end boxes first gives them their size; any shift of a side while this edge waited
  // is saved for the pull below.
  for (TRectangularNode* end : {to, from})
    if (end != nullptr) end->Settle();
  if (to != nullptr) to->PullReadEnd(*this, true);
  if (from != nullptr) from->PullReadEnd(*this, false);
  // At most kRoundsToRest rounds of snapping and holding both ends on their boxes; it stops at the
  // first round that changes nothing.
  for (int round = 0; round < kRoundsToRest; ++round) {
    TPoints before;
    before.Assign(Points);
    SnapToGrid();
    if (to != nullptr) to->HoldEnd(*this, true);
    if (from != nullptr) from->HoldEnd(*this, false);
    if (SameRoute(before, Points)) return;
  }
}

void TOrthogonalEdge::DigestGeometry(TGeometryDigest& digest) const {
  // The end nodes enter by identity, then the point count and every coordinate in order.
  digest.Add(ToNodeObject());
  digest.Add(FromNodeObject());
  digest.Add(Points.Count());
  for (int i = 0; i < Points.Count(); ++i) {
    digest.Add(Points.Point(i).X);
    digest.Add(Points.Point(i).Y);
  }
}

bool TOrthogonalEdge::InNode(const TNode* node, const TPoint& point) const {
  return node->HitTest(point.X, point.Y);
}

void TOrthogonalEdge::Normalize() {
  // An equal pair of interior points is a zero-length segment; both points go. In a route whose
  // segments alternate between horizontal and vertical, the segments on each side then lie on one
  // line. Example: A, B, B, C, D becomes A, C, D.
  for (int i = 1; i <= Points.Count() - 3;) {
    if (PointsEqual(Points.Point(i), Points.Point(i + 1))) {
      Points.Delete(i);
      Points.Delete(i);
    } else {
      ++i;
    }
  }
  // A single point has no segment to trim or clip.
  if (Points.Count() < 2) return;
  TNode* to = ToNodeObject();
  TNode* from = FromNodeObject();
  // An end is trimmed only while the far end lies outside its node, so an edge from a node to
  // itself keeps its route.
  if (to != nullptr && !InNode(to, Points.Point(Points.Count() - 1)))
    while (Points.Count() > 1 && InNode(to, Points.Point(1))) Points.Delete(0);
  if (from != nullptr && !InNode(from, Points.Point(0)))
    while (Points.Count() > 1 && InNode(from, Points.Point(Points.Count() - 2))) Points.Delete(Points.Count() - 1);
  // Trimming can leave one point; clipping needs two.
  if (Points.Count() < 2) return;
  if (to != nullptr) {
    TPoint end = Points.Point(0);
    TPoint neighbour = Points.Point(1);
    // The end is moved onto the border facing its neighbour. ClipToBorder may also change the
    // neighbour.
    to->ClipToBorder(*this, end, neighbour);
    Points.SetPoint(0, end);
    Points.SetPoint(1, neighbour);
  }
  if (from != nullptr) {
    int last = Points.Count() - 1;
    TPoint end = Points.Point(last);
    TPoint neighbour = Points.Point(last - 1);
    from->ClipToBorder(*this, end, neighbour);
    Points.SetPoint(last, end);
    Points.SetPoint(last - 1, neighbour);
  }
}

// A full route takes no spare corner; it needs none, since its far end lies beyond point 1.
void TOrthogonalEdge::InsertSpareCorner(int at, int from) {
  // Nothing is inserted once the route is at Capacity.
  if (Points.Count() >= TPoints::Capacity) return;
  Points.Insert(at, Points.Point(from));
}

// The end moves; its neighbour follows across so the end segment stays axis-parallel.
void TOrthogonalEdge::FollowEnd(TPoint& end, TPoint& neighbour, int dx, int dy) {
  // Example: end (10,0), neighbour (10,30), dx 5, dy 3 give end (15,3) and neighbour (15,30).
  bool vertical = end.X == neighbour.X;
  end = Shifted(end, dx, dy);
  if (vertical)
    neighbour.X = ShiftCoordinate(neighbour.X, dx);
  else
    neighbour.Y = ShiftCoordinate(neighbour.Y, dy);
}

void TOrthogonalEdge::MoveToEnd(int dx, int dy) {
  if (Points.Count() == 0) return;
  // A copy of the far end is appended, so moving point 1 leaves the far end where it was.
  InsertSpareCorner(Points.Count(), Points.Count() - 1);
  TPoint end = Points.Point(0);
  TPoint neighbour = Points.Point(1);
  FollowEnd(end, neighbour, dx, dy);
  Points.SetPoint(0, end);
  Points.SetPoint(1, neighbour);
  Normalize();
}

void TOrthogonalEdge::MoveFromEnd(int dx, int dy) {
  if (Points.Count() == 0) return;
  // A copy of point 0 goes in front, so moving the neighbour of the last point leaves point 0
  // where it was.
  InsertSpareCorner(0, 0);
  int last = Points.Count() - 1;
  TPoint end = Points.Point(last);
  TPoint neighbour = Points.Point(last - 1);
  FollowEnd(end, neighbour, dx, dy);
  Points.SetPoint(last, end);
  Points.SetPoint(last - 1, neighbour);
  Normalize();
}

void TOrthogonalEdge::MoveAllPoints(int dx, int dy) {
  // Every point moves by the same offset, so the route keeps its shape.
  for (int i = 0; i < Points.Count(); ++i) Points.SetPoint(i, Shifted(Points.Point(i), dx, dy));
}

// ---- Segment dragging -------------------------------------------------------------------------

namespace {
// Both end points doubled; false when the route has no room for that.
bool DoubleEnds(TPoints& points) {
  // Needs room for two more points. Doubling turns the first and last segments into interior ones
  // that can be dragged while the ends stay. Example: P0, P1, P2 becomes P0, P0, P1, P2, P2.
  if (points.Count() == 0 || points.Count() > TPoints::Capacity - 2) return false;
  points.Insert(0, points.Point(0));
  points.Add(points.Point(points.Count() - 1));
  return true;
}
}  // namespace

void TOrthogonalEdgeManipulator::BeginDrag(TObj& object, int x, int y) {
  // With no segment found both stay 0, and the ghost is left without a grabbed segment.
  SegmentStart = SegmentEnd = 0;
  Points.Clear();
  auto* edge = dynamic_cast<TOrthogonalEdge*>(&object);
  if (edge == nullptr) return;
  Points.Assign(edge->Points);
  if (!DoubleEnds(Points)) return;
  // Only segments between interior points are tested; the first one containing the press point is
  // taken.
  for (int i = 1; i <= Points.Count() - 3; ++i) {
    if (PointOnSegment({x, y}, Points.Point(i), Points.Point(i + 1))) {
      SegmentStart = i;
      SegmentEnd = i + 1;
      return;
    }
  }
}

void TOrthogonalEdgeManipulator::Draw(platform::TCanvas& canvas) { Points.Draw(canvas); }

void TOrthogonalEdgeManipulator::MoveBy(int dx, int dy) {
  if (!Grabbed()) return;
  TPoint start = Points.Point(SegmentStart);
  TPoint end = Points.Point(SegmentEnd);
  // A vertical segment moves only sideways and a horizontal one only up or down, so its neighbours
  // stay axis-parallel.
  if (start.X == end.X) {
    start = Shifted(start, dx, 0);
    end = Shifted(end, dx, 0);
  } else {
    start = Shifted(start, 0, dy);
    end = Shifted(end, 0, dy);
  }
  Points.SetPoint(SegmentStart, start);
  Points.SetPoint(SegmentEnd, end);
}

void TOrthogonalEdgeManipulator::EndDrag(TObj& object, int, int) {
  auto* edge = dynamic_cast<TOrthogonalEdge*>(&object);
  if (edge == nullptr || !Grabbed()) return;
  edge->Erase();
  // The edge's ends are doubled the same way, so the ghost's indexes match its points; when there
  // is no room the edge is only drawn again.
  if (DoubleEnds(edge->Points)) {
    edge->Points.SetPoint(SegmentStart, Points.Point(SegmentStart));
    edge->Points.SetPoint(SegmentEnd, Points.Point(SegmentEnd));
    // Normalize removes the spare points the drag did not use and clips the ends again.
    edge->Normalize();
  }
  edge->Draw();
  if (edge->Graph() != nullptr) edge->Graph()->RedrawAll();
  // The ghost's points are cleared once copied.
  Points.Clear();
}

void RegisterGraphClasses(TStorableRegistry& registry) {
  // Registers the graph, the rectangular node and the orthogonal edge.
  registry.Register(ClassOf<TGraph>());
  registry.Register(ClassOf<TRectangularNode>());
  registry.Register(ClassOf<TOrthogonalEdge>());
}

void RegisterGraphClasses() {
  // The flag is set only after registration returns, so a call that raised is tried again by the
  // next call.
  static bool registered = false;
  if (registered) return;
  RegisterGraphClasses(StorableRegistry());
  registered = true;
}

}  // namespace modeller
