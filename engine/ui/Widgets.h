#pragma once
// Widgets: components that draw a node or make it react to the player.
//
//   node->Find("btnlist/0")->Get<eng::Button>()->onClick = [this] { ... };
//   node->Find("title")->Get<eng::Text>()->SetText("提  示");
//
// Event handlers (onClick, onValueChanged ...) are eng::Event: `=` sets the one
// handler, AddListener adds more. Copies of a node (Clone) get no handlers.
//
// This header brings every widget; a file that uses a few includes their own
// headers (engine/ui/Button.h, engine/ui/Text.h ...).
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/VerticalLayout.h"
