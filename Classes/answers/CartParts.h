#pragma once

#include "services/Common.h"

/// The candy floss on a cart. The mascot's own cart has none.
enum class CottonType { NONE, PINK, BLUE, YELLOW, GREEN, RAINBOW };

/// What a cart on the rail and a cart under balloons are both built from. `cart` is the sprite that shows the body.
namespace cartParts {

/// Where the wheels rest, in fractions of the body.
inline constexpr Vec2 frontWheelPlace{0.35f, -0.1f}, rearWheelPlace{0.65f, -0.1f};

/// Afterwards the cart's position is the point between its wheels that touches the rail.
void setBody(Sprite* cart);
Sprite* addWheel(Sprite* cart, Vec2 place);
void putWheelAtRest(Sprite* wheel, Vec2 place);
/// `type` is one of the five colours.
Sprite* addCotton(Sprite* cart, CottonType type);
Label* addLabel(Sprite* cart);
/// In the case mode in force, and narrowed if the word is a long one.
void showWord(Label* label, const std::string& word);

} // namespace cartParts
