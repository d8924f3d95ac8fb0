// The description reader. It walks the description twice: a check pass that converts and
// validates every value against the registered classes without changing anything, then
// an apply pass that creates the components and sets the properties in stored order.
// Component references are resolved after the whole description is read, then every
// component read gets Loaded.

#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"
#include "platform/core/StreamValues.h"
#include "platform/core/Streaming.h"
#include "platform/core/TextCompare.h"
#include "platform/core/UpdateGuard.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace vx {

namespace {

using Json = nlohmann::ordered_json;

// Accepts a name that starts with a letter or underscore and goes on with letters, digits or
// underscores, so "_x1" passes while "1a", "a-b" and "" fail.
bool IsIdent(const std::string& S) {
  if (S.empty()) return false;
  for (std::size_t I = 0; I < S.size(); ++I) {
    const char C = S[I];
    const bool Alpha = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
    if (!(Alpha || (I > 0 && C >= '0' && C <= '9'))) return false;
  }
  return true;
}

// Splits on every dot and keeps empty pieces: "Form1.Panel1.Button1" gives three segments, "a..b"
// gives "a", "" and "b", and "" gives one empty segment. On the last piece Dot is npos, so the
// length passed to substr takes the rest of the string.
std::vector<std::string> SplitPath(const std::string& Ref) {
  std::vector<std::string> Segs;
  std::size_t Start = 0;
  for (;;) {
    const std::size_t Dot = Ref.find('.', Start);
    Segs.push_back(Ref.substr(Start, Dot - Start));
    if (Dot == std::string::npos) return Segs;
    Start = Dot + 1;
  }
}

// Walks the Parent chain from Info itself upward and matches exact class names, so a class counts
// as inheriting from itself.
bool InheritsFrom(const TClassInfo* Info, const char* ClassName) {
  for (; Info; Info = Info->Parent)
    if (Info->Name == ClassName) return true;
  return false;
}

// Every reader error reads "path: reason", with the path built from component names, property keys
// and item indexes.
[[noreturn]] void Fail(const std::string& Path, const std::string& Reason) {
  throw EReadError(Path + ": " + Reason);
}

// A first pass over the text that refuses what the reader must never see: nesting deeper
// than the bound and duplicate keys (two values for one property). The DOM parser's
// own callback hook is not used because it is quadratic on long arrays of objects.
class TSyntaxCheck : public nlohmann::json_sax<Json> {
public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // Objects and arrays both count toward the depth; only objects get a key set, because only
  // objects can repeat a key.
  bool start_object(std::size_t) override {
    Enter();
    FKeys.emplace_back();
    FKeyPath.emplace_back();
    return true;
  }
  bool key(string_t& Key) override {
    // The key is recorded before FKeyPath is updated, so Where(false) names the object that holds
    // the duplicate: a repeated key at the top level reports "description".
    if (!FKeys.back().insert(Key).second) Fail(Where(false), "duplicate key \"" + Key + "\"");
    FKeyPath.back() = Key;
    return true;
  }
  bool end_object() override {
    --FDepth;
    FKeys.pop_back();
    FKeyPath.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    Enter();
    FKeyPath.emplace_back();
    return true;
  }
  bool end_array() override {
    --FDepth;
    FKeyPath.pop_back();
    return true;
  }
  // Throwing here, instead of returning false, ends sax_parse at the first syntax error with an
  // EReadError.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& E) override {
    throw EReadError(std::string("description: not valid JSON (") + E.what() + ")");
  }

private:
  // With a bound of 64, the 65th nested object or array fails, and the path includes the key that
  // opened it.
  void Enter() {
    if (++FDepth > kMaxDescriptionDepth)
      Fail(Where(true), "nests deeper than " + std::to_string(kMaxDescriptionDepth) + " levels");
  }
  // The keys leading to the current value; for a duplicate key, to its object.
  std::string Where(bool WithLast) const {
    // Array levels push an empty key and are skipped, so a path holds only object keys, for
    // example "description.Components.Font".
    std::string P = "description";
    for (std::size_t I = 0; I + (WithLast ? 0 : 1) < FKeyPath.size(); ++I)
      if (!FKeyPath[I].empty()) P += "." + FKeyPath[I];
    return P;
  }

  int FDepth = 0;
  std::vector<std::set<std::string>> FKeys;
  std::vector<std::string> FKeyPath;
};

// The text is parsed twice. The SAX pass refuses depth, duplicates and syntax errors before any
// DOM is built, and the DOM parse then reads text already known to be accepted.
Json Parse(std::string_view Text) {
  TSyntaxCheck Check;
  Json::sax_parse(Text.begin(), Text.end(), &Check);
  try {
    return Json::parse(Text.begin(), Text.end());
  } catch (const Json::exception& E) {
    throw EReadError(std::string("description: not valid JSON (") + E.what() + ")");
  }
}

} // namespace

class TReader {
public:
  // Without a table, events bind against the empty FNoHandlers member, which is declared before
  // FHandlers and so exists when the reference is taken.
  explicit TReader(const THandlerTable* Handlers) : FHandlers(Handlers ? *Handlers : FNoHandlers) {}

  std::unique_ptr<TComponent> ReadNew(std::string_view Text, TComponent* Owner) {
    const Json J = Parse(Text);
    const TClassInfo& Info = RootClass(J);
    const std::string Path = RootPath(J);
    // References the description cannot resolve fall back to the top-most owner of Owner's tree.
    FExternalTop = Top(Owner);
    // Check pass.
    TNameNode Root{RootName(J), &Info, nullptr, {}};
    if (Owner) CheckNameFree(Owner, Root.Name, nullptr, Path);
    // The check pass passes a null component, so nothing is set. It builds the name tree under
    // Root and collects the references for CheckFixups.
    Component(J, Info, nullptr, &Root, Path);
    CheckFixups(Root);
    // Apply pass: everything created hangs off Root, so unwinding destroys it all.
    FApply = true;
    // Result owns the new root from this point, so an exception later in the apply pass destroys
    // the root and every component it owns.
    std::unique_ptr<TComponent> Result(Create(Info, Owner, Path));
    // The apply pass walks the same JSON again and collects the references afresh, this time with
    // the real objects, because CheckFixups emptied FFixups.
    Component(J, Info, Result.get(), nullptr, Path);
    ApplyFixups(Result.get());
    CallLoaded();
    return Result;
  }

  void ReadInto(TComponent& Root, std::string_view Text) {
    const Json J = Parse(Text);
    const TClassInfo& Info = RootClass(J);
    const std::string Path = RootPath(J);
    // The class name must match exactly; a description of a base or derived class is refused.
    if (Info.Name != Root.ClassName())
      Fail(Path, "the description is of class " + Info.Name + ", not " + Root.ClassName());
    FExternalTop = Root.Owner() ? Top(Root.Owner()) : nullptr;
    // Existing points the check pass at Root, so child names and references can also resolve
    // against Root's current components.
    TNameNode Node{RootName(J), &Info, &Root, {}};
    if (Root.Owner()) CheckNameFree(Root.Owner(), Node.Name, &Root, Path);
    Component(J, Info, &Root, &Node, Path);
    CheckFixups(Node);

    FApply = true;
    FIntoRoot = &Root;
    // Root is marked as loading and reading the same way Create marks new components. It is queued
    // first, so its Loaded runs before the Loaded of components created under it.
    Root.FComponentState.Include(csLoading);
    Root.FComponentState.Include(csReading);
    FLoaded.push_back(&Root);
    try {
      // Unlike the check pass, Root is not protected here: properties set before a failure stay
      // set.
      Component(J, Info, &Root, nullptr, Path);
      ApplyFixups(&Root);
      CallLoaded();
    } catch (...) {
      // Only the components created directly under Root are deleted, newest first; components
      // created below them are owned by them.
      for (auto It = FCreatedInRoot.rbegin(); It != FCreatedInRoot.rend(); ++It)
        delete *It;
      Root.FComponentState.Exclude(csReading);
      Root.FComponentState.Exclude(csLoading);
      throw;
    }
  }

private:
  // A component of the description during the check pass (no object exists yet), or the
  // existing root of ReadComponentInto.
  struct TNameNode {
    std::string Name;
    const TClassInfo* Info;
    const TComponent* Existing;
    std::vector<std::unique_ptr<TNameNode>> Children;
  };
  struct TFixup {
    TObject* Obj;
    const TPropInfo* Prop;
    std::string Ref;
    std::string Path;
  };
  // Where a reference led: a node of the description or an existing component.
  struct TTarget {
    const TNameNode* Node = nullptr;
    const TComponent* Comp = nullptr;
    explicit operator bool() const { return Node || Comp; }
  };

  // The root must be a JSON object whose "Class" names a registered class that can create a
  // component.
  static const TClassInfo& RootClass(const Json& J) {
    if (!J.is_object())
      Fail("description", std::string("expected an object, found ") + J.type_name());
    const auto It = J.find("Class");
    if (It == J.end() || !It->is_string()) Fail(RootPath(J), "\"Class\" (a class name) is missing");
    return ComponentClass(It->get<std::string>(), RootPath(J));
  }
  static std::string RootName(const Json& J) {
    const auto It = J.find("Name");
    return It != J.end() && It->is_string() ? It->get<std::string>() : std::string();
  }
  // The root's error path is its Name, else its class name, else "description".
  static std::string RootPath(const Json& J) {
    std::string Name = J.is_object() ? RootName(J) : std::string();
    if (!Name.empty()) return Name;
    if (J.is_object())
      if (const auto It = J.find("Class"); It != J.end() && It->is_string())
        return It->get<std::string>();
    return "description";
  }
  // Classes that are registered but have no CreateComponent, such as sub-object or item classes,
  // are refused as components.
  static const TClassInfo& ComponentClass(const std::string& Name, const std::string& Path) {
    const TClassInfo* Info = FindClassInfo(Name);
    if (!Info) Fail(Path, "unknown class " + Name);
    if (!Info->CreateComponent) Fail(Path, Name + " is not a component class that can be created");
    return *Info;
  }
  static TComponent* Top(TComponent* C) {
    while (C && C->Owner())
      C = C->Owner();
    return C;
  }
  // Self lets ReadInto keep Root's own name: finding Root itself under its owner is not a clash.
  // An empty name never clashes.
  static void CheckNameFree(const TComponent* Owner, const std::string& Name,
                            const TComponent* Self, const std::string& Path) {
    const TComponent* Other = Name.empty() ? nullptr : Owner->FindComponent(Name);
    if (Other && Other != Self) Fail(Path, "a component named " + Name + " already exists");
  }

  TComponent* Create(const TClassInfo& Info, TComponent* Owner, const std::string& Path) {
    TComponent* C = nullptr;
    try {
      // Exceptions from the constructor other than EReadError are rewrapped with the path. New
      // components start flagged loading and reading and are queued in creation order for
      // CallLoaded.
      C = Info.CreateComponent(Owner, true);
    } catch (const EReadError&) {
      throw;
    } catch (const std::exception& E) {
      Fail(Path, std::string("cannot create ") + Info.Name + ": " + E.what());
    }
    C->FComponentState.Include(csLoading);
    C->FComponentState.Include(csReading);
    FLoaded.push_back(C);
    return C;
  }

  // One component's properties and owned components. Comp is null in the check pass
  // except for the existing root of ReadComponentInto, which the check pass only reads.
  void Component(const Json& J, const TClassInfo& Info, TComponent* Comp, TNameNode* Node,
                 const std::string& Path) {
    for (const auto& [Key, Value] : J.items()) {
      // "Class" was already checked by the caller, and "Components" is not a property. Every other
      // key, "Name" included, is read as a published property.
      if (Key == "Class") continue;
      if (Key == "Components") {
        Children(Value, Comp, Node, Path + ".Components");
        continue;
      }
      // The name is checked only in the check pass. An empty name is allowed; in the apply pass
      // "Name" is set like any string property.
      if (Key == "Name" && !FApply && Value.is_string() && !Value.get<std::string>().empty() &&
          !IsIdent(Value.get<std::string>()))
        Fail(Path + ".Name", "'" + Value.get<std::string>() + "' is not a valid component name");
      Prop(Value, Comp, Info, Key, Path);
    }
  }

  void Children(const Json& V, TComponent* Parent, TNameNode* ParentNode, const std::string& Path) {
    if (!V.is_array())
      Fail(Path, std::string("expected an array of components, found ") + V.type_name());
    // Strips the ".Components" suffix again, so a child's path hangs off its owner:
    // "Form1.Button1", or "Form1.Components[2]" when the child has no name.
    const std::string OwnerPath = Path.substr(0, Path.size() - std::string(".Components").size());
    int Index = 0;
    for (const Json& C : V) {
      const std::string Name = C.is_object() ? RootName(C) : std::string();
      const std::string ChildPath =
          OwnerPath + "." + (Name.empty() ? "Components[" + std::to_string(Index) + "]" : Name);
      // Counted before the checks below, so the index in an error path is always the child's
      // position in the array.
      ++Index;
      if (!C.is_object())
        Fail(ChildPath, std::string("expected a component object, found ") + C.type_name());
      const auto ClassIt = C.find("Class");
      if (ClassIt == C.end() || !ClassIt->is_string())
        Fail(ChildPath, "\"Class\" (a class name) is missing");
      const TClassInfo& Info = ComponentClass(ClassIt->get<std::string>(), ChildPath);
      if (!FApply) {
        // Sibling names are compared with SameText among the description's own children. In
        // ReadInto they are also checked against Root's existing components.
        for (const auto& Sibling : ParentNode->Children)
          if (!Name.empty() && SameText(Sibling->Name, Name))
            Fail(ChildPath, "a component named " + Name + " already exists");
        if (ParentNode->Existing) CheckNameFree(ParentNode->Existing, Name, nullptr, ChildPath);
        ParentNode->Children.push_back(
            std::make_unique<TNameNode>(TNameNode{Name, &Info, nullptr, {}}));
        Component(C, Info, nullptr, ParentNode->Children.back().get(), ChildPath);
      } else {
        TComponent* Child = Create(Info, Parent, ChildPath);
        // Only direct children of ReadInto's Root are recorded for deletion on failure.
        if (Parent == FIntoRoot) FCreatedInRoot.push_back(Child);
        Component(C, Info, Child, nullptr, ChildPath);
      }
    }
  }

  // Properties of a persistent (sub-object or collection item) from a JSON object.
  void Object(const Json& J, TObject* Obj, const TClassInfo& Info, const std::string& Path,
              const char* Reserved = nullptr) {
    // Reserved skips one key, "Items" for collections, which Collection reads itself.
    if (!J.is_object()) Fail(Path, std::string("expected an object, found ") + J.type_name());
    for (const auto& [Key, Value] : J.items())
      if (!Reserved || Key != Reserved) Prop(Value, Obj, Info, Key, Path);
  }

  void Prop(const Json& V, TObject* Obj, const TClassInfo& Info, const std::string& Key,
            const std::string& OwnerPath) {
    const std::string Path = OwnerPath + "." + Key;
    const TPropInfo* P = Info.FindProp(Key);
    if (!P) Fail(Path, "unknown property of " + Info.Name);
    // EReadError already carries its path and passes through unchanged. Any other std::exception,
    // for example a setter refusing a value, is reported at this property's path.
    try {
      Value(V, Obj, *P, Path);
    } catch (const EReadError&) {
      throw;
    } catch (const std::exception& E) {
      // A setter or constructor refused: name the place.
      Fail(Path, E.what());
    }
  }

  static std::int64_t Integer(const Json& V, const TPropInfo& P, const std::string& Path) {
    std::int64_t X = 0;
    if (V.is_number_unsigned()) {
      const auto U = V.get<std::uint64_t>();
      // Unsigned values are compared before the cast: 18446744073709551615 would turn into -1 and
      // could pass a range that includes -1.
      if (U > static_cast<std::uint64_t>(P.MaxInt))
        Fail(Path, "value " + V.dump() + " is out of range (" + std::to_string(P.MinInt) + ".." +
                       std::to_string(P.MaxInt) + ")");
      X = static_cast<std::int64_t>(U);
    } else if (V.is_number_integer()) {
      X = V.get<std::int64_t>();
    } else {
      // Any JSON float, 3.0 included, is refused here, because nlohmann keeps the integer and
      // float kinds apart.
      Fail(Path, std::string("expected an integer, found ") +
                     (V.is_number_float() ? "the number " + V.dump() : V.type_name()));
    }
    if (X < P.MinInt || X > P.MaxInt)
      Fail(Path, "value " + std::to_string(X) + " is out of range (" + std::to_string(P.MinInt) +
                     ".." + std::to_string(P.MaxInt) + ")");
    return X;
  }

  static std::string String(const Json& V, const std::string& What, const std::string& Path) {
    if (!V.is_string()) Fail(Path, "expected " + What + ", found " + V.type_name());
    return V.get<std::string>();
  }

  static std::int64_t EnumValue(const Json& V, const TPropInfo& P, const std::string& Path) {
    const std::string Name = String(V, std::string("a value name of ") + P.Enum->TypeName, Path);
    // The stored ordinal is the name's index in the enum, as found by IndexOf.
    const int I = P.Enum->IndexOf(Name);
    if (I < 0) Fail(Path, "'" + Name + "' is not a value of " + P.Enum->TypeName);
    return I;
  }

  void Value(const Json& V, TObject* Obj, const TPropInfo& P, const std::string& Path) {
    // Obj can be set while FApply is false: ReadInto's check pass passes Root so it can read
    // sub-objects. Values are always converted and checked, but only set when both hold.
    const bool Apply = FApply && Obj;
    switch (P.Kind) {
    case TPropKind::Integer: {
      const std::int64_t X = Integer(V, P, Path);
      if (Apply) P.SetInt(*Obj, X);
      return;
    }
    case TPropKind::Bool:
      if (!V.is_boolean())
        Fail(Path, std::string("expected true or false, found ") + V.type_name());
      if (Apply) P.SetInt(*Obj, V.get<bool>() ? 1 : 0);
      return;
    case TPropKind::Enum: {
      const std::int64_t X = EnumValue(V, P, Path);
      if (Apply) P.SetInt(*Obj, X);
      return;
    }
    case TPropKind::Set: {
      if (!V.is_array())
        Fail(Path, std::string("expected an array of value names, found ") + V.type_name());
      std::int64_t Bits = 0;
      for (const Json& E : V)
        Bits |= std::int64_t{1} << EnumValue(E, P, Path);
      if (Apply) P.SetInt(*Obj, Bits);
      return;
    }
    case TPropKind::Color: {
      std::int64_t X = 0;
      if (V.is_string()) {
        const auto C = detail::TextToColor(V.get<std::string>());
        // A colour is a name or "#RRGGBB" text converted by TextToColor, or an integer checked
        // against the property's range.
        if (!C) Fail(Path, "'" + V.get<std::string>() + "' is not a colour name or #RRGGBB");
        X = *C;
      } else {
        X = Integer(V, P, Path);
      }
      if (Apply) P.SetInt(*Obj, X);
      return;
    }
    case TPropKind::Double: {
      double X = 0;
      // Any JSON number is accepted. The only strings accepted are the non-finite tokens that
      // TokenToNonFinite recognises.
      if (V.is_number()) {
        X = V.get<double>();
      } else if (V.is_string()) {
        const auto T = detail::TokenToNonFinite(V.get<std::string>());
        if (!T) Fail(Path, "expected a number, found the string " + V.dump());
        X = *T;
      } else {
        Fail(Path, std::string("expected a number, found ") + V.type_name());
      }
      if (Apply) P.SetDouble(*Obj, X);
      return;
    }
    case TPropKind::String: {
      const std::string S = String(V, "a string", Path);
      if (Apply) P.SetString(*Obj, S);
      return;
    }
    case TPropKind::Object: {
      TPersistent* Sub = Obj ? P.GetObject(*Obj) : nullptr;
      if (Obj && !Sub) Fail(Path, "there is no object to read into");
      Object(V, Sub, SubClass(Sub, P, Path), Path);
      return;
    }
    case TPropKind::Collection:
      Collection(V, Obj ? dynamic_cast<TCollection*>(P.GetObject(*Obj)) : nullptr, P, Obj, Path);
      return;
    case TPropKind::Strings: {
      if (!V.is_array())
        Fail(Path, std::string("expected an array of lines, found ") + V.type_name());
      // Every line is checked before the list is touched. Clear and the Adds then run inside one
      // update, so the list ends its update once, even if an exception passes.
      for (const Json& L : V)
        String(L, "a line (string)", Path);
      if (!Apply) return;
      auto* S = dynamic_cast<TStrings*>(P.GetObject(*Obj));
      if (!S) Fail(Path, "there is no list to read into");
      TUpdateGuard Guard(*S);
      S->Clear();
      for (const Json& L : V)
        S->Add(L.get<std::string>());
      return;
    }
    case TPropKind::Component:
      // null clears the reference at once. A name is only queued and resolved after the whole
      // description is read, so it may point to a component that comes later in the text.
      if (V.is_null()) {
        if (Apply) P.SetComponent(*Obj, nullptr);
        return;
      }
      FFixups.push_back(
          TFixup{Apply ? Obj : nullptr, &P, String(V, "a component name", Path), Path});
      return;
    case TPropKind::Event: {
      if (V.is_null()) return;
      const std::string Name = String(V, "a handler name", Path);
      // With a null object, BindHandler is used only to look up the name and its type. Both
      // failures stop the read.
      switch (P.BindHandler(Apply ? Obj : nullptr, FHandlers, Name)) {
      case THandlerStatus::Ok:
        return;
      case THandlerStatus::Missing:
        Fail(Path, "no handler named " + Name);
      case THandlerStatus::WrongType:
        Fail(Path, "handler " + Name + " does not fit this event");
      }
      return;
    }
    }
  }

  static const TClassInfo& SubClass(const TPersistent* Sub, const TPropInfo& P,
                                    const std::string& Path) {
    // Uses the class of the existing object when there is one, otherwise the property's declared
    // ObjectClass.
    const char* Name = Sub ? Sub->ClassName() : P.ObjectClass;
    const TClassInfo* Info = FindClassInfo(Name);
    if (!Info) Fail(Path, std::string("class ") + Name + " is not registered");
    return *Info;
  }

  void Collection(const Json& V, TCollection* Coll, const TPropInfo& P, TObject* Obj,
                  const std::string& Path) {
    if (Obj && !Coll) Fail(Path, "there is no collection to read into");
    // Two forms are accepted: an array of items, or an object with the collection's own properties
    // and an optional "Items" array.
    if (!V.is_array() && !V.is_object())
      Fail(Path, std::string("expected an array of items, found ") + V.type_name());
    const TClassInfo& Info = SubClass(Coll, P, Path);
    const Json* Items = V.is_array() ? &V : nullptr;
    if (V.is_object())
      if (const auto It = V.find("Items"); It != V.end()) {
        if (!It->is_array())
          Fail(Path + ".Items",
               std::string("expected an array of items, found ") + It->type_name());
        Items = &*It;
      }
    // Without a collection there is no item class, so items of a new component's collection are
    // only checked to be objects. Errors in their properties surface in the apply pass.
    if (!FApply || !Obj) {
      if (V.is_object()) Object(V, Coll, Info, Path, "Items");
      // Items can be checked only when the collection exists and so names its item class.
      const TClassInfo* ItemInfo = Coll ? FindClassInfo(Coll->ItemClass().Name) : nullptr;
      if (Coll && !ItemInfo)
        Fail(Path, std::string("item class ") + Coll->ItemClass().Name + " is not registered");
      if (Items) {
        int I = 0;
        for (const Json& Item : *Items) {
          const std::string ItemPath = Path + "[" + std::to_string(I++) + "]";
          if (!Item.is_object())
            Fail(ItemPath, std::string("expected an item object, found ") + Item.type_name());
          if (ItemInfo) Object(Item, nullptr, *ItemInfo, ItemPath);
        }
      }
      return;
    }
    // One update covers both the collection's own properties and the rebuilding of its items.
    TUpdateGuard Guard(*Coll);
    if (V.is_object()) Object(V, Coll, Info, Path, "Items");
    // Without "Items" the existing items stay. With "Items", even an empty array, they are cleared
    // and rebuilt in order.
    if (!Items) return;
    Coll->Clear();
    int I = 0;
    for (const Json& Item : *Items) {
      const std::string ItemPath = Path + "[" + std::to_string(I++) + "]";
      TCollectionItem* New = Coll->Add();
      // Each item is read with the class of the item Add created, not with a class named in the
      // description.
      const TClassInfo* ItemInfo = FindClassInfo(New->ClassName());
      if (!ItemInfo)
        Fail(ItemPath, std::string("class ") + New->ClassName() + " is not registered");
      Object(Item, New, *ItemInfo, ItemPath);
    }
  }

  // --- references ---

  static const TNameNode* FindChild(const TNameNode& Node, const std::string& Name) {
    for (const auto& C : Node.Children)
      if (SameText(C->Name, Name)) return C.get();
    return nullptr;
  }
  // A node that does not find a child falls back to its Existing component, so in ReadInto a
  // reference can reach Root's current components. An empty target stops the walk.
  static TTarget Walk(TTarget At, const std::vector<std::string>& Segs, std::size_t From) {
    for (std::size_t I = From; I < Segs.size() && At; ++I) {
      if (At.Node) {
        const TComponent* Existing = At.Node->Existing;
        At.Node = FindChild(*At.Node, Segs[I]);
        if (!At.Node && Existing) At.Comp = Existing->FindComponent(Segs[I]);
      } else {
        At.Comp = At.Comp->FindComponent(Segs[I]);
      }
    }
    return At;
  }
  // Paths resolve below the root first, then with the root's own name as the first segment. With
  // root "Form1": "Panel1.Button1" resolves on the first walk, "Form1.Panel1.Button1" on the
  // second, and "Form1" alone resolves to the root.
  static TTarget Resolve(TTarget Root, const std::string& RootName,
                         const std::vector<std::string>& Segs) {
    if (TTarget T = Walk(Root, Segs, 0)) return T;
    if (!RootName.empty() && SameText(RootName, Segs[0])) return Walk(Root, Segs, 1);
    return {};
  }
  TTarget ResolveAnywhere(TTarget Root, const std::string& RootName, const std::string& Ref) const {
    const std::vector<std::string> Segs = SplitPath(Ref);
    if (TTarget T = Resolve(Root, RootName, Segs)) return T;
    // Only when the description itself fails is the owner's tree tried, with the same rules and
    // its top component's name.
    if (FExternalTop) return Resolve(TTarget{nullptr, FExternalTop}, FExternalTop->Name(), Segs);
    return {};
  }

  void CheckFixups(const TNameNode& Root) {
    for (const TFixup& F : FFixups) {
      const TTarget T = ResolveAnywhere(TTarget{&Root, nullptr}, Root.Name, F.Ref);
      if (!T) Fail(F.Path, "no component named " + F.Ref);
      // A description node is matched by the class name chain; an existing component is matched by
      // the property's own AcceptsComponent.
      const bool Fits = T.Node ? InheritsFrom(T.Node->Info, F.Prop->ObjectClass)
                               : F.Prop->AcceptsComponent(T.Comp);
      if (!Fits) Fail(F.Path, F.Ref + " is not a " + F.Prop->ObjectClass);
    }
    FFixups.clear();
  }

  // The checks are repeated against the real objects, because what a name resolves to in the
  // created tree can differ from the name tree. Fixups without an object are skipped.
  void ApplyFixups(TComponent* Root) {
    for (const TFixup& F : FFixups) {
      if (!F.Obj) continue;
      const TTarget T = ResolveAnywhere(TTarget{nullptr, Root}, Root->Name(), F.Ref);
      auto* Target = const_cast<TComponent*>(T.Comp);
      if (!Target) Fail(F.Path, "no component named " + F.Ref);
      if (!F.Prop->AcceptsComponent(Target))
        Fail(F.Path, F.Ref + " is not a " + F.Prop->ObjectClass);
      try {
        F.Prop->SetComponent(*F.Obj, Target);
      } catch (const EReadError&) {
        throw;
      } catch (const std::exception& E) {
        Fail(F.Path, E.what());
      }
    }
  }

  // Runs in creation order, so owners come before what they own. csReading is cleared before
  // Loaded and csLoading only after it.
  void CallLoaded() {
    for (TComponent* C : FLoaded) {
      C->FComponentState.Exclude(csReading);
      C->Loaded();
      C->FComponentState.Exclude(csLoading);
    }
  }

  const THandlerTable FNoHandlers;
  const THandlerTable& FHandlers;
  bool FApply = false;
  TComponent* FExternalTop = nullptr;
  TComponent* FIntoRoot = nullptr;
  // Filled by Value, emptied by CheckFixups between the passes, then filled again during the apply
  // pass.
  std::vector<TFixup> FFixups;
  std::vector<TComponent*> FLoaded;
  std::vector<TComponent*> FCreatedInRoot;
};

std::unique_ptr<TComponent> ReadComponent(std::string_view Text, const THandlerTable* Handlers) {
  return TReader(Handlers).ReadNew(Text, nullptr);
}

TComponent* ReadComponent(std::string_view Text, TComponent& Owner, const THandlerTable* Handlers) {
  return TReader(Handlers).ReadNew(Text, &Owner).release();
}

void ReadComponentInto(TComponent& Root, std::string_view Text, const THandlerTable* Handlers) {
  TReader(Handlers).ReadInto(Root, Text);
}

// The file is read whole, in binary so the text is not altered, and then parsed like any other
// text.
std::unique_ptr<TComponent> ReadComponentFile(const std::string& Path,
                                              const THandlerTable* Handlers) {
  std::ifstream In(Path, std::ios::binary);
  if (!In) throw EReadError(Path + ": cannot open the file");
  std::ostringstream Text;
  Text << In.rdbuf();
  return ReadComponent(Text.str(), Handlers);
}

} // namespace vx
