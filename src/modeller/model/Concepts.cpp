/*
 * Implements the concepts drawn on a Java class diagram: members held by type boxes, the class and
 * interface boxes, inheritance junctions, the edges joining them, comments and text labels. Each
 * concept stores its fields to a rider after its base class's fields, and loads them back in the
 * same order, so Store and Load must change together. Members are read with their box or method
 * set as the rider's owner and must end up held by it, or the read fails. A member's change
 * callbacks lead to its box, which erases itself before the change and redraws and marks the graph
 * modified after it. Boxes size themselves from the canvas's text metrics when they draw, and the
 * classes are registered so a rider can rebuild them by class.
 */
#include "modeller/model/Concepts.h"

#include <algorithm>
#include <climits>

#include "platform/Canvas.h"

namespace modeller {

namespace {

// Sample texts whose height is the line height of boxes, and of comments and labels.
constexpr const char* kBoxSample = "_^";
constexpr const char* kNoteSample = "^_";

// Nested objects are read with the given owner; the rider's owner is put back however the read
// ends.
class OwnerScope {
 public:
  OwnerScope(TRider& rider, TStorable* owner) : rider_(rider), previous_(rider.Owner()) { rider.SetOwner(owner); }
  ~OwnerScope() { rider_.SetOwner(previous_); }
  // Copies are refused so the previous owner is put back exactly once.
  OwnerScope(const OwnerScope&) = delete;
  OwnerScope& operator=(const OwnerScope&) = delete;

 private:
  TRider& rider_;
  TStorable* previous_;
};

// Reads `count` objects that must join the rider's owner while they are made.
void ReadHeldObjects(TRider& rider, TStorable* owner, const char* refusal) {
  // The count is read before the owner changes; only the objects themselves are made under the new
  // owner.
  int count = ReadCount(rider, INT_MAX);
  OwnerScope scope(rider, owner);
  for (int i = 0; i < count; ++i) {
    TStorable* read = rider.ReadObject();
    // An object that did not attach itself has no owner to free it, so it is deleted here before
    // the throw; the scope's destructor then restores the rider's owner while the exception
    // unwinds.
    if (!read->HeldByOwner()) {
      delete read;
      throw ERiderReadError(refusal);
    }
  }
}

// Matches the raw member pointer against the held pointers; callers treat the end iterator as "not
// held here" and do nothing.
template <class List, class Member>
auto Find(List& list, const Member* member) {
  return std::find_if(list.begin(), list.end(), [member](const auto& held) { return held.get() == member; });
}

// Lets sums be worked out in long long and brought back to an int coordinate through
// ClampCoordinate.
int Clamped(long long value) { return ClampCoordinate(value); }

// Both class and interface boxes count as types for the EndsFit checks below.
bool IsType(const TNode& node) {
  return dynamic_cast<const TJavaClass*>(&node) != nullptr || dynamic_cast<const TJavaInterface*>(&node) != nullptr;
}
bool IsClass(const TNode& node) { return dynamic_cast<const TJavaClass*>(&node) != nullptr; }
bool IsJunction(const TNode& node) { return dynamic_cast<const TInheritance*>(&node) != nullptr; }
bool IsComment(const TNode& node) { return dynamic_cast<const TComment*>(&node) != nullptr; }

// The direction from an edge's end point towards its neighbour, one step along an axis.
struct TDirection {
  int DX = 0;
  int DY = 0;
  bool Vertical() const { return DX == 0; }
};

// Edges are orthogonal, so the neighbour shares either X or Y with the end; equal X means a
// vertical step. Example: end (10,50), neighbour (10,20) gives {0,-1}, upwards. Two equal points
// also give {0,-1}.
TDirection Away(const TPoint& end, const TPoint& neighbour) {
  if (end.X == neighbour.X) return {0, end.Y < neighbour.Y ? 1 : -1};
  return {end.X < neighbour.X ? 1 : -1, 0};
}

// The point `along` away from the end on the line and `across` to its side (to the left of a line
// going down).
TPoint Offset(const TPoint& end, TDirection d, int along, int across) {
  // Example: end (100,100), direction down {0,1}, along 10, across 5 gives (95,110).
  return {end.X + along * d.DX - across * d.DY, end.Y + along * d.DY + across * d.DX};
}

// Fills a shape in the pen's colour, then puts the brush back.
template <class Shape>
void FillInPenColour(platform::TCanvas& canvas, Shape shape) {
  // Shapes are filled with the brush, so lending it the pen's colour makes arrow heads and dots
  // solid in the line colour.
  platform::TColor brush = canvas.Brush.Color;
  canvas.Brush.Color = canvas.Pen.Color;
  shape();
  canvas.Brush.Color = brush;
}

// Draws with a dotted pen, then solid again.
template <class Drawing>
void Dotted(platform::TCanvas& canvas, bool dotted, Drawing drawing) {
  // The pen is always left solid afterwards, whatever style it had before.
  if (dotted) canvas.Pen.Style = platform::psDot;
  drawing();
  canvas.Pen.Style = platform::psSolid;
}

}  // namespace

// The count is written first, then each line; ReadLines reads the same layout back.
void WriteLines(TRider& rider, const platform::TStringList& lines) {
  rider.WriteInteger(lines.Count());
  for (const std::string& line : lines.Lines()) rider.WriteString(line);
}

void ReadLines(TRider& rider, platform::TStringList& lines) {
  // Lines are gathered in a local list and moved in only once all are read, so a failing read
  // leaves `lines` as it was.
  platform::TStringList read;
  int count = ReadCount(rider, INT_MAX);
  for (int i = 0; i < count; ++i) read.Add(rider.ReadString());
  lines = std::move(read);
}

// ---- Members ----------------------------------------------------------------------------------

void TElement::AttachTo(TStorable* owner) {
  // Sets the held flag that AddArgument, AddAttribute and AddMethod check before adopting an
  // element.
  SetOwner(owner);
  held_ = true;
}

void TGenericArgument::JoinOwner() {
  // Only a generic method owner adopts the argument; under any other owner it stays unheld, which
  // ReadHeldObjects refuses.
  if (auto* method = dynamic_cast<TGenericMethod*>(Owner())) method->Attach(this);
}

// Trim drops the leading space when the type is blank: type "" and name "x" give "x", type "int"
// gives "int x".
std::string TGenericArgument::Declaration() const { return platform::Trim(type_ + " " + name_); }

void TGenericArgument::Store(TRider& rider) const {
  TElement::Store(rider);
  rider.WriteString(name_);
  rider.WriteString(type_);
}

void TGenericArgument::Load(TRider& rider) {
  TElement::Load(rider);
  name_ = rider.ReadString();
  type_ = rider.ReadString();
}

void TGenericAttribute::JoinOwner() {
  if (auto* type = dynamic_cast<TGenericType*>(Owner())) type->Attach(this);
}

std::string TGenericAttribute::Declaration() const {
  // The initial value is appended only when it is not blank, e.g. "int x = 5"; a blank one leaves
  // "int x".
  std::string value = platform::Trim(initialValue_).empty() ? "" : " = " + initialValue_;
  return platform::Trim(type_ + " " + name_ + value);
}

void TGenericAttribute::Store(TRider& rider) const {
  TElement::Store(rider);
  rider.WriteString(name_);
  rider.WriteString(type_);
  rider.WriteString(initialValue_);
}

void TGenericAttribute::Load(TRider& rider) {
  TElement::Load(rider);
  name_ = rider.ReadString();
  type_ = rider.ReadString();
  initialValue_ = rider.ReadString();
}

void TJavaAttribute::Store(TRider& rider) const {
  TGenericAttribute::Store(rider);
  // The Java fields follow the generic ones; Load reads them back in this order.
  rider.WriteInteger(access_);
  rider.WriteBoolean(final_);
  rider.WriteBoolean(static_);
}

void TJavaAttribute::Load(TRider& rider) {
  TGenericAttribute::Load(rider);
  access_ = rider.ReadInteger();
  final_ = rider.ReadBoolean();
  static_ = rider.ReadBoolean();
}

void TGenericMethod::JoinOwner() {
  // An owner that is not a generic type leaves the method unheld, which a load then refuses.
  if (auto* type = dynamic_cast<TGenericType*>(Owner())) type->Attach(this);
}

TGenericArgument* TGenericMethod::Arguments(int index) const {
  // An index out of range gives nullptr rather than failing.
  if (index < 0 || index >= ArgumentCount()) return nullptr;
  return arguments_[static_cast<size_t>(index)].get();
}

// The list grows before it takes the argument, so a failure leaves the argument with its maker.
void TGenericMethod::Attach(TGenericArgument* argument) {
  arguments_.reserve(arguments_.size() + 1);
  arguments_.emplace_back(argument);
  argument->AttachTo(this);
  // The argument's callbacks forward to the method's own with the method as sender, so a changed
  // argument reaches whatever watches the method, such as the box bound in BindMember.
  argument->OnChanging = [this](TElement*) {
    if (OnChanging) OnChanging(this);
  };
  argument->OnChanged = [this](TElement*) {
    if (OnChanged) OnChanged(this);
  };
}

void TGenericMethod::AddArgument(TGenericArgument* argument) {
  if (argument == nullptr) return;
  // A null argument is ignored; one already held by an owner is refused.
  if (argument->HeldByOwner()) throw EGraphError("Can not add an Argument");
  // OnChanging fires before the list changes and OnChanged after, so a watching box erases its old
  // size before it grows.
  if (OnChanging) OnChanging(this);
  Attach(argument);
  if (OnChanged) OnChanged(this);
}

void TGenericMethod::RemoveArgument(TGenericArgument* argument) {
  auto found = Find(arguments_, argument);
  // Removing an argument the method does not hold does nothing and fires no callbacks.
  if (found == arguments_.end()) return;
  if (OnChanging) OnChanging(this);
  arguments_.erase(found);
  if (OnChanged) OnChanged(this);
}

std::string TGenericMethod::ArgumentList() const {
  std::string list;
  // Declarations are joined with ", ", e.g. "int a, String b"; no arguments give an empty string.
  for (size_t i = 0; i < arguments_.size(); ++i) {
    if (i > 0) list += ", ";
    list += arguments_[i]->Declaration();
  }
  return list;
}

std::string TGenericMethod::Declaration() const {
  // Example: return type "int", name "f", one argument "int a" give "int f(int a)"; a blank return
  // type gives "f(int a)".
  return platform::Trim(returnType_ + " " + name_ + "(" + ArgumentList() + ")");
}

void TGenericMethod::Store(TRider& rider) const {
  TElement::Store(rider);
  rider.WriteString(name_);
  rider.WriteString(returnType_);
  // The count is written before the objects so Load can read them back through ReadHeldObjects.
  rider.WriteInteger(ArgumentCount());
  for (const auto& argument : arguments_) rider.WriteObject(argument.get());
}

void TGenericMethod::Load(TRider& rider) {
  TElement::Load(rider);
  name_ = rider.ReadString();
  returnType_ = rider.ReadString();
  // Each argument is read with this method as owner and must attach itself, or the whole load
  // fails.
  ReadHeldObjects(rider, this, "Object is not an argument of a method!");
}

void TJavaMethod::Store(TRider& rider) const {
  TGenericMethod::Store(rider);
  rider.WriteInteger(access_);
  rider.WriteBoolean(abstract_);
  rider.WriteBoolean(static_);
  rider.WriteBoolean(final_);
  rider.WriteBoolean(synchronized_);
  rider.WriteString(throws_);
  // The implementation lines come last, after all flags and the throws clause.
  WriteLines(rider, implementation_);
}

void TJavaMethod::Load(TRider& rider) {
  TGenericMethod::Load(rider);
  access_ = rider.ReadInteger();
  abstract_ = rider.ReadBoolean();
  static_ = rider.ReadBoolean();
  final_ = rider.ReadBoolean();
  synchronized_ = rider.ReadBoolean();
  throws_ = rider.ReadString();
  ReadLines(rider, implementation_);
}

std::string TJavaConstructor::OwnerClassName() const {
  // The constructor takes its name from its owning class; without a class owner the declaration is
  // just "(" arguments ")". Example: owner "Point" gives "Point(int x)".
  auto* owner = dynamic_cast<const TJavaClass*>(Owner());
  return owner != nullptr ? owner->Name() : std::string();
}

std::string TJavaConstructor::Declaration() const {
  return platform::Trim(OwnerClassName() + "(" + ArgumentList() + ")");
}

void TJavaConstructor::Store(TRider& rider) const {
  TGenericMethod::Store(rider);
  // A constructor writes no access or flags, only the generic fields and its body lines.
  WriteLines(rider, implementation_);
}

void TJavaConstructor::Load(TRider& rider) {
  TGenericMethod::Load(rider);
  ReadLines(rider, implementation_);
}

// ---- Type boxes -------------------------------------------------------------------------------

void MarkModified(const TObj& object) {
  // An object that is not in a graph is left unmarked.
  if (object.Graph() != nullptr) object.Graph()->Modified = true;
}

void TGenericType::SetName(const std::string& name) { ChangeBox(name_, name); }

TGenericAttribute* TGenericType::Attributes(int index) const {
  if (index < 0 || index >= AttributeCount()) return nullptr;
  return attributes_[static_cast<size_t>(index)].get();
}

TGenericMethod* TGenericType::Methods(int index) const {
  if (index < 0 || index >= MethodCount()) return nullptr;
  return methods_[static_cast<size_t>(index)].get();
}

void TGenericType::BindMember(TElement& member) {
  // A member change erases the box before it and redraws it after it, then flags the graph as
  // modified.
  member.OnChanging = [this](TElement*) { Erase(); };
  member.OnChanged = [this](TElement*) {
    Draw();
    MarkModified(*this);
  };
}

void TGenericType::Attach(TElement* member) {
  // Attributes and methods go to separate lists; any other element is neither listed nor attached,
  // so it stays unheld. Each list grows before it takes the member, as in TGenericMethod::Attach.
  if (auto* attribute = dynamic_cast<TGenericAttribute*>(member)) {
    attributes_.reserve(attributes_.size() + 1);
    attributes_.emplace_back(attribute);
  } else if (auto* method = dynamic_cast<TGenericMethod*>(member)) {
    methods_.reserve(methods_.size() + 1);
    methods_.emplace_back(method);
  } else {
    return;
  }
  member->AttachTo(this);
  BindMember(*member);
}

void TGenericType::AddAttribute(TGenericAttribute* attribute) {
  if (attribute == nullptr) return;
  if (attribute->HeldByOwner()) throw EGraphError("Can not add an Attribute");
  // The box may grow or shrink with the new member, so its old outline is erased at the old size
  // before the member is added.
  Erase();
  Attach(attribute);
  Draw();
  MarkModified(*this);
}

void TGenericType::AddMethod(TGenericMethod* method) {
  if (method == nullptr) return;
  if (method->HeldByOwner()) throw EGraphError("Can not add a Method");
  Erase();
  Attach(method);
  Draw();
  MarkModified(*this);
}

void TGenericType::RemoveAttribute(TGenericAttribute* attribute) {
  auto found = Find(attributes_, attribute);
  if (found == attributes_.end()) return;
  // Removing a member the box does not hold does nothing, with no redraw and no modified flag.
  Erase();
  attributes_.erase(found);
  Draw();
  MarkModified(*this);
}

void TGenericType::RemoveMethod(TGenericMethod* method) {
  auto found = Find(methods_, method);
  if (found == methods_.end()) return;
  Erase();
  methods_.erase(found);
  Draw();
  MarkModified(*this);
}

// The base box shows every member; TJavaClass narrows this.
bool TGenericType::Shows(const TGenericAttribute&) const { return true; }
bool TGenericType::Shows(const TGenericMethod&) const { return true; }

int TGenericType::TextWidth(const std::string& text) const {
  platform::TCanvas* canvas = Canvas();
  // Without a canvas every text measures 0, so GetWidth falls back to its 100 floor.
  return canvas != nullptr ? canvas->TextWidth(text) : 0;
}

int TGenericType::LineHeight() const {
  platform::TCanvas* canvas = Canvas();
  return canvas != nullptr ? canvas->TextHeight(kBoxSample) : 0;
}

int TGenericType::GetWidth() const {
  // At least 100 wide plus 10 padding. Example: name width 40, widest declaration 130 give 140; no
  // members give 110.
  int widest = std::max(100, TextWidth(name_));
  for (const auto& attribute : attributes_)
    if (Shows(*attribute)) widest = std::max(widest, TextWidth(attribute->Declaration()));
  for (const auto& method : methods_)
    if (Shows(*method)) widest = std::max(widest, TextWidth(method->Declaration()));
  return widest + 10;
}

int TGenericType::GetHeight() const {
  auto shownAttributes = std::count_if(attributes_.begin(), attributes_.end(), [this](const auto& a) { return Shows(*a); });
  auto shownMethods = std::count_if(methods_.begin(), methods_.end(), [this](const auto& m) { return Shows(*m); });
  long long h = LineHeight();
  // Name line h+6, the shown attributes, a 6 gap, the shown methods, and 6 more. Example: h 16,
  // two attributes, three methods: 22 + 32 + 6 + 48 + 6 = 114. The sum is done in long long and
  // clamped.
  return Clamped((h + 6) + shownAttributes * h + 6 + shownMethods * h + 6);
}

void TGenericType::Draw() {
  // Without a canvas the box keeps its stored bounds instead of resizing.
  if (Canvas() != nullptr) SizeFromCorner(GetWidth(), GetHeight());
  TRectangularNode::Draw();
}

// The outline with its shadow, or the content, which may stand out of bounds not yet set.
bool TGenericType::InSight(const platform::TCanvas& canvas) const {
  // Pen width plus 2 covers the pen's spread; the extra 1 takes in the shadow drawn one pixel
  // right and below. Min and max allow Left and Right, or Top and Bottom, to be swapped.
  int reach = canvas.Pen.Width + 2;
  platform::TRect outline{std::min(Left, Right) - reach, std::min(Top, Bottom) - reach,
                          std::max(Left, Right) + 1 + reach, std::max(Top, Bottom) + 1 + reach};
  return canvas.Shows(outline) || ContentShown();
}

void TGenericType::Paint() {
  if (Canvas() == nullptr) return;
  TRectangularNode::Paint();
  PaintContent();
}

// The content lies below the top, as high as the box's text, and from the nearer side to the right
// side or the text's width. Only a box level with the clip rectangle and left of it needs its text
// measured to tell, so a box out of sight has its text measured only for its bounds.
bool TGenericType::ContentShown() const {
  platform::TRect clip = Canvas()->ClipRect();
  long long margin = LineHeight();  // for the ink of a glyph beyond its advance
  long long top = static_cast<long long>(Top) - margin;
  long long bottom = static_cast<long long>(Top) + GetHeight() + margin;
  long long left = static_cast<long long>(std::min(Left, Right)) - margin;
  // A one-line margin surrounds the content. Example: clip Top 0 and Bottom 100, box Top 120, h
  // 16: top is 104, at or past the bottom, so nothing is shown.
  if (bottom <= clip.Top || top >= clip.Bottom || left >= clip.Right) return false;
  // If the right side plus margin passes the clip's left edge, the content may show without
  // measuring any text.
  if (static_cast<long long>(Right) + margin > clip.Left) return true;
  // Only here is the box's width measured, from Left.
  return static_cast<long long>(Left) + GetWidth() + margin > clip.Left;
}

void TGenericType::PaintContent() {
  if (!ContentShown()) return;
  platform::TCanvas& canvas = *Canvas();
  int h = LineHeight();
  // The name is centred: width 140 and name width 40 put it at Left + 50.
  canvas.TextOut(Left + (GetWidth() - TextWidth(name_)) / 2, Top + 3, name_);
  // The separator under the name sits where GetHeight's h+6 name line ends.
  int nameLine = Top + h + 6;
  canvas.Polyline({{Left, nameLine}, {Right, nameLine}});
  int y = Top + h + 9;
  for (const auto& attribute : attributes_) {
    if (!Shows(*attribute)) continue;
    canvas.TextOut(Left + 5, y, attribute->Declaration());
    y += h;
  }
  // The second separator lies 3 below the last attribute line; methods then start 3 below it.
  canvas.Polyline({{Left, y + 3}, {Right, y + 3}});
  y += 6;
  for (const auto& method : methods_) {
    if (!Shows(*method)) continue;
    canvas.TextOut(Left + 5, y, method->Declaration());
    y += h;
  }
}

void TGenericType::Store(TRider& rider) const {
  TRectangularNode::Store(rider);
  rider.WriteString(name_);
  // Attributes are written as a count and objects, then methods the same way.
  rider.WriteInteger(AttributeCount());
  for (const auto& attribute : attributes_) rider.WriteObject(attribute.get());
  rider.WriteInteger(MethodCount());
  for (const auto& method : methods_) rider.WriteObject(method.get());
}

// A member joins the list of its own class, whichever count it was read under.
void TGenericType::Load(TRider& rider) {
  TRectangularNode::Load(rider);
  name_ = rider.ReadString();
  // The two calls match the two count-and-objects blocks that Store writes; Attach sorts each
  // member by its class, not by its block.
  ReadMembers(rider);
  ReadMembers(rider);
}

void TGenericType::ReadMembers(TRider& rider) {
  ReadHeldObjects(rider, this, "Object is not a member of a type!");
}

bool TJavaClass::Shows(const TGenericAttribute& attribute) const {
  // Only the value 1 filters; when filtering, attributes that are not Java attributes are hidden
  // too.
  if (showPublicOnly_ != 1) return true;
  auto* javaAttribute = dynamic_cast<const TJavaAttribute*>(&attribute);
  return javaAttribute != nullptr && javaAttribute->Access() == maPublic;
}

bool TJavaClass::Shows(const TGenericMethod& method) const {
  if (showPublicOnly_ != 1) return true;
  // Constructors are shown even when only public members are.
  if (dynamic_cast<const TJavaConstructor*>(&method) != nullptr) return true;
  auto* javaMethod = dynamic_cast<const TJavaMethod*>(&method);
  return javaMethod != nullptr && javaMethod->Access() == maPublic;
}

void TJavaClass::Paint() {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr) return;
  // A class that is not a package member has its outline and text dotted; the shadow after it is
  // solid because Dotted resets the pen.
  Dotted(*canvas, !packageMember_, [&] {
    canvas->Polyline({{Left, Top}, {Right, Top}, {Right, Bottom}, {Left, Bottom}, {Left, Top}});
    PaintContent();
  });
  // The shadow runs one pixel right of and below the outline.
  canvas->Polyline({{Right + 1, Top + 1}, {Right + 1, Bottom + 1}, {Left + 1, Bottom + 1}});
}

void TJavaClass::Store(TRider& rider) const {
  TGenericType::Store(rider);
  rider.WriteInteger(access_);
  rider.WriteBoolean(abstract_);
  rider.WriteBoolean(packageMember_);
  rider.WriteInteger(showPublicOnly_);
}

void TJavaClass::Load(TRider& rider) {
  TGenericType::Load(rider);
  access_ = rider.ReadInteger();
  abstract_ = rider.ReadBoolean();
  packageMember_ = rider.ReadBoolean();
  showPublicOnly_ = rider.ReadInteger();
}

void TJavaInterface::Paint() {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr) return;
  // The whole base painting of an interface, outline and text, is dotted when it is not a package
  // member.
  Dotted(*canvas, !packageMember_, [&] { TGenericType::Paint(); });
}

void TJavaInterface::Store(TRider& rider) const {
  TGenericType::Store(rider);
  rider.WriteInteger(access_);
  rider.WriteBoolean(packageMember_);
}

void TJavaInterface::Load(TRider& rider) {
  TGenericType::Load(rider);
  access_ = rider.ReadInteger();
  packageMember_ = rider.ReadBoolean();
}

// ---- Inheritance ------------------------------------------------------------------------------

void TInheritance::Place(int x1, int y1, int, int) {
  // The far corner is ignored; a junction is always a JunctionSize square from (x1,y1).
  TRectangularNode::Place(x1, y1, Clamped(static_cast<long long>(x1) + JunctionSize),
                          Clamped(static_cast<long long>(y1) + JunctionSize));
}

void TInheritance::Draw() {
  if (Canvas() != nullptr) SizeFromCorner(JunctionSize, JunctionSize);
  TRectangularNode::Draw();
}

// The outline only. A junction may lie on a box drawn before it, whose lines a filled triangle
// would blank at every redraw; on the white diagram a fill shows nothing else.
void TInheritance::Paint() {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr) return;
  platform::TBrushStyle fill = canvas->Brush.Style;
  canvas->Brush.Style = platform::bsClear;
  // The triangle's apex is the middle of the top side, and its base lies along the bottom.
  canvas->Polygon({{Left, Bottom}, {(Left + Right) / 2, Top}, {Right, Bottom}, {Left, Bottom}});
  canvas->Brush.Style = fill;
}

void TInheritance::ClipToBorder(const TEdge& edge, TPoint& p, TPoint& q) const {
  bool vertical = p.X == q.X;
  int mid = (Left + Right) / 2;
  // A superclassing edge meets the apex, and q moves with p to keep the segment orthogonal.
  // Example: Left 100, Right 120, Top 50 put p at (110,50).
  if (dynamic_cast<const TSuperClassing*>(&edge) != nullptr) {
    p = {mid, Top};
    if (vertical)
      q.X = mid;
    else
      q.Y = Top;
  } else if (dynamic_cast<const TSubClassing*>(&edge) != nullptr) {
    // A horizontal subclassing segment leaves from the base corner on q's side, with q brought
    // down to the bottom; a vertical one keeps its X.
    if (!vertical) {
      p.X = q.X < p.X ? Left : Right;
      q.Y = Bottom;
    }
    p.Y = Bottom;
  } else {
    TRectangularNode::ClipToBorder(edge, p, q);
  }
}

// A superclassing edge runs from a junction to a type, and a subclassing edge from a type to a
// junction.
bool TSuperClassing::EndsFit(const TNode& to, const TNode& from) const { return IsType(to) && IsJunction(from); }

bool TSubClassing::EndsFit(const TNode& to, const TNode& from) const { return IsJunction(to) && IsType(from); }

// ---- Association ------------------------------------------------------------------------------

bool TAssociation::EndsFit(const TNode& to, const TNode& from) const { return IsClass(to) && IsClass(from); }

void TAssociation::Paint() {
  TOrthogonalEdge::Paint();
  // The edge line is painted first; with fewer than two points there are no end directions to
  // paint.
  if (Canvas() == nullptr || PointCount() < 2) return;
  // Point 0 is the "to" end and the last point the "from" end.
  PaintToEnd(Points.Point(0), Points.Point(1));
  PaintFromEnd(Points.Point(PointCount() - 1), Points.Point(PointCount() - 2));
}

void TAssociation::PaintToEnd(const TPoint& end, const TPoint& neighbour) {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr) return;
  TDirection d = Away(end, neighbour);
  // An aggregation draws a diamond 20 long and 10 wide at the "to" end. Example: end (0,0) going
  // right gives (10,5), (20,0), (10,-5).
  if (kind_ == akAggregates)
    canvas->Polygon({end, Offset(end, d, 10, 5), Offset(end, d, 20, 0), Offset(end, d, 10, -5), end});
  PaintRole(end, neighbour, toRole_);
}

void TAssociation::PaintFromEnd(const TPoint& end, const TPoint& neighbour) {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr) return;
  TDirection d = Away(end, neighbour);
  FillInPenColour(*canvas, [&] {
    // One gives a filled head 8 long and 6 wide; many gives a filled dot of radius 5 centred 5
    // along; any other value draws only the role.
    if (multiplicity_ == mtOne) {
      canvas->Polygon({end, Offset(end, d, 8, 3), Offset(end, d, 8, -3), end});
    } else if (multiplicity_ == mtMany) {
      TPoint centre = Offset(end, d, 5, 0);
      canvas->Ellipse(centre.X - 5, centre.Y - 5, centre.X + 5, centre.Y + 5);
    }
  });
  PaintRole(end, neighbour, fromRole_);
}

void TAssociation::PaintRole(const TPoint& end, const TPoint& neighbour, const std::string& role) {
  platform::TCanvas& canvas = *Canvas();
  TDirection d = Away(end, neighbour);
  // The role goes below and right of the end when the line leaves it downwards or rightwards,
  // above it when upwards, and left of it, measured by its width, when leftwards.
  if (d.Vertical() && d.DY > 0)
    canvas.TextOut(end.X + 10, end.Y + 10, role);
  else if (d.Vertical())
    canvas.TextOut(end.X + 10, end.Y - 10 - canvas.TextHeight(kBoxSample), role);
  else if (d.DX > 0)
    canvas.TextOut(end.X + 10, end.Y + 10, role);
  else
    canvas.TextOut(end.X - 10 - canvas.TextWidth(role), end.Y + 5, role);
}

// The diamond, the head or dot, and a role text beside either end.
int TAssociation::Reach(const platform::TCanvas& canvas) const {
  // The reach is 20 for the diamond, one line height, and the larger reach of the two role texts.
  return 20 + canvas.TextHeight(kBoxSample) + std::max(canvas.TextReach(toRole_), canvas.TextReach(fromRole_));
}

void TAssociation::Store(TRider& rider) const {
  TOrthogonalEdge::Store(rider);
  rider.WriteString(toRole_);
  rider.WriteString(fromRole_);
  rider.WriteInteger(toAccess_);
  rider.WriteInteger(fromAccess_);
  rider.WriteInteger(kind_);
  rider.WriteInteger(multiplicity_);
  // The association fields follow the edge's own; Load reads them in the same order.
  rider.WriteInteger(count_);
}

void TAssociation::Load(TRider& rider) {
  TOrthogonalEdge::Load(rider);
  toRole_ = rider.ReadString();
  fromRole_ = rider.ReadString();
  toAccess_ = rider.ReadInteger();
  fromAccess_ = rider.ReadInteger();
  kind_ = rider.ReadInteger();
  multiplicity_ = rider.ReadInteger();
  count_ = rider.ReadInteger();
}

// ---- Instantiation and comment links ----------------------------------------------------------

bool TInstantiate::EndsFit(const TNode& to, const TNode& from) const { return IsClass(to) && IsType(from); }

void TInstantiate::Paint() {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr) return;
  // The line is dotted, then a solid filled head 10 long and 8 wide is drawn at the "to" end.
  Dotted(*canvas, true, [&] { TOrthogonalEdge::Paint(); });
  if (PointCount() < 2) return;
  TPoint end = Points.Point(0);
  TDirection d = Away(end, Points.Point(1));
  FillInPenColour(*canvas, [&] { canvas->Polygon({end, Offset(end, d, 10, 4), Offset(end, d, 10, -4), end}); });
}

int TInstantiate::Reach(const platform::TCanvas&) const { return 10; }  // the arrow head

bool TCommentLink::EndsFit(const TNode& to, const TNode& from) const { return IsType(to) && IsComment(from); }

void TCommentLink::Paint() {
  // Comment links are drawn as plain dotted lines with no head.
  if (platform::TCanvas* canvas = Canvas()) Dotted(*canvas, true, [&] { TOrthogonalEdge::Paint(); });
}

// ---- Comment ----------------------------------------------------------------------------------

void TComment::SetLines(const platform::TStringList& lines) {
  // Compared before the assignment: the note always redraws, but the graph is marked modified only
  // when the text differs.
  bool changed = !(lines == lines_);
  Erase();
  lines_.Assign(lines);
  Draw();
  if (changed) MarkModified(*this);
}

void TComment::Draw() {
  if (platform::TCanvas* canvas = Canvas()) {
    // At least 100 wide plus 20 padding; the height is lines times line height, at least 20, plus
    // 10. Example: 3 lines at 14 give 52; 1 line gives 30.
    int widest = 100;
    for (const std::string& line : lines_.Lines()) widest = std::max(widest, canvas->TextWidth(line));
    long long height = static_cast<long long>(canvas->TextHeight(kNoteSample)) * lines_.Count();
    if (height <= 20) height = 20;
    SizeFromCorner(static_cast<long long>(widest) + 20, height + 10);
  }
  TRectangularNode::Draw();
}

void TComment::Paint() {
  platform::TCanvas* canvas = Canvas();
  if (canvas == nullptr) return;
  // The outline folds its lower right corner 10 pixels in; the second polyline draws the fold.
  canvas->Polyline({{Left, Top}, {Right, Top}, {Right, Bottom - 10}, {Right - 10, Bottom}, {Left, Bottom}, {Left, Top}});
  canvas->Polyline({{Right, Bottom - 10}, {Right - 10, Bottom - 10}, {Right - 10, Bottom}});
  int h = canvas->TextHeight(kNoteSample);
  // Lines start 5 in from the top left corner, one line height apart.
  for (int i = 0; i < lines_.Count(); ++i) canvas->TextOut(Left + 5, Top + 5 + i * h, lines_[i]);
}

void TComment::Store(TRider& rider) const {
  TRectangularNode::Store(rider);
  WriteLines(rider, lines_);
}

void TComment::Load(TRider& rider) {
  TRectangularNode::Load(rider);
  ReadLines(rider, lines_);
}

// ---- Text label -------------------------------------------------------------------------------

// Compared after the blank rule, so a new label set to a blank text shows "notext" too.
void TText::SetText(const std::string& text) {
  ChangeDrawn(*this, text_, platform::Trim(text).empty() ? std::string("notext") : text);
}

void TText::Draw() {
  // A label's box is exactly the size of its text.
  if (platform::TCanvas* canvas = Canvas()) SizeFromCorner(canvas->TextWidth(text_), canvas->TextHeight(kNoteSample));
  TRectangularNode::Draw();
}

void TText::Paint() {
  if (platform::TCanvas* canvas = Canvas()) canvas->TextOut(Left, Top, text_);
}

void TText::Store(TRider& rider) const {
  TRectangularNode::Store(rider);
  rider.WriteString(text_);
}

void TText::Load(TRider& rider) {
  TRectangularNode::Load(rider);
  text_ = rider.ReadString();
}

// ---- Registration -----------------------------------------------------------------------------

void RegisterConceptClasses(TStorableRegistry& registry) {
  // Each concept class must be registered before a rider can read it back by class.
  registry.Register(ClassOf<TJavaArgument>());
  registry.Register(ClassOf<TJavaAttribute>());
  registry.Register(ClassOf<TJavaConstant>());
  registry.Register(ClassOf<TJavaOperation>());
  registry.Register(ClassOf<TJavaMethod>());
  registry.Register(ClassOf<TJavaConstructor>());
  registry.Register(ClassOf<TJavaClass>());
  registry.Register(ClassOf<TJavaInterface>());
  registry.Register(ClassOf<TInheritance>());
  registry.Register(ClassOf<TSuperClassing>());
  registry.Register(ClassOf<TSubClassing>());
  registry.Register(ClassOf<TAssociation>());
  registry.Register(ClassOf<TInstantiate>());
  registry.Register(ClassOf<TComment>());
  registry.Register(ClassOf<TCommentLink>());
  registry.Register(ClassOf<TText>());
}

void RegisterConceptClasses() {
  // Graph classes are registered first, and the flag is set only after both steps, so a
  // registration that throws is tried again on the next call.
  static bool registered = false;
  if (registered) return;
  RegisterGraphClasses();
  RegisterConceptClasses(StorableRegistry());
  registered = true;
}

}  // namespace modeller
