#pragma once

#include "services/Common.h"
#include "services/GameTypes.h"

/// The path of a picture among the interface parts.
inline std::string uiPart(const std::string& fileName) { return "common/ui_parts/" + fileName; }

/// The panel of the rating request and of the other app's window.
inline constexpr const char* largeDialogPanel = "common/ui_parts/large_dialog_background.png";

/// A button of an interface part, placed at `screenFactors` of the window plus `sizeFactors` of its own size.
Button* createEdgeButton(const std::string& fileName, Vec2 screenFactors, Vec2 sizeFactors);

std::string menuText(MenuString text);
/// A label in the plain interface font.
Label* createUiLabel(const std::string& text, FontSize size);

/// Adds a menu text to a popup's panel, centred on `place` and wrapped at `width`, both in fractions of the panel.
Label* addParagraph(Node* panel, MenuString text, Vec2 place, float width);
/// Adds the OK button of a title popup at `place`, in fractions of the panel.
void addOkButton(Node* panel, Vec2 place, std::function<void()> onTap);
/// Has a button act as soon as it is touched, not when it is released.
void onTouchDown(Button* button, std::function<void()> action);
