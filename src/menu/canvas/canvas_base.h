#pragma once
// The canvas's root script and its confirm dialog. The canvas never calls
// the game: it sets plain flags and one pending sound request, which the
// screen polls once per frame, acts on and clears.
#include <string>
#include <string_view>

#include "menu/canvas/canvas_objects.h"

namespace CanvasMenu {

class UIButton;
class UIDialog;

// The sound numbers the canvas asks for.
struct SE {
  static constexpr int Select = 22;
  static constexpr int Enter = 23;
  static constexpr int Cancel = 23;
};

class IClickListButton {
 public:
  virtual ~IClickListButton() = default;
  virtual void ClickButton(int index) = 0;
};

class UICanvasBase : public plat::ui::Script, public IClickListButton {
 public:
  // set in the template
  NodeId CanvasPanel = kNoNode;
  NodeId StartSelect = kNoNode;
  NodeId textView = kNoNode;  // a text node
  // the camera node drawing the canvas, given by the screen that made it
  NodeId camera = kNoNode;

  bool submitFlag = false;
  bool cancelFlag = false;
  int Index = -1;
  bool endFlag = false;
  // the button that opened the dialog now open, and the dialog (kept as
  // nodes, so a node gone by other ways leaves nothing dangling)
  NodeId dialogButtonNode = kNoNode;
  NodeId dialogNode = kNoNode;
  UIButton* dialogButton() const;
  UIDialog* dialog() const;

  static bool TouchFlag;
  static bool SoundFlag;
  static int Sound;
  static NodeId SelectableButton;
  // The screen's poll of the pending sound: the sound to play now (-1: none,
  // or dropped while SoundFlag is clear); the request is cleared either way.
  static int TakeSound();

  void start() override;
  void update() override;
  void on_canvas_pressed() override;
  bool handle(plat::ui::Handler h, const std::string& arg) override;

  void ClickButton(int index) override;
  virtual void ClickDialogButton(UIButton& button, std::string_view text);
  void SetDialog(std::string_view path, std::string_view text);
  virtual void OnDialogSubmit();
  virtual void OnDialogCancel();
  virtual void ClickBackButton();
  virtual void SetEnabled(bool value);
  void SetText(std::string_view text);
  void Delete();

  bool Active() const { return tree().at(node()).shown; }
  void SetActive(bool v) { tree().at(node()).shown = v; }
  // The description line's text ("" without one).
  std::string description() const;
};

class UIDialog : public UIObject {
 public:
  NodeId canvasNode = kNoNode;  // the node of the canvas that opened the dialog
  UICanvasBase* canvas() const;
  NodeId startSelect = kNoNode;  // a node with a UIButton
  NodeId text = kNoNode;         // a text node

  void SetCanvas(UICanvasBase* c) { canvasNode = c ? c->node() : kNoNode; }
  void SetText(std::string_view s);
  void Submit();
  void Cancel();
  void start() override;
  bool handle(plat::ui::Handler h, const std::string& arg) override;
};

// The UICanvasBase on the root of id's tree, or nullptr.
UICanvasBase* canvas_of(NodeId id);

}  // namespace CanvasMenu
