/*
 * Lays out the troop panel: a row of deck slots above a grid with one card for each troop in the
 * database. The collection cards are built here from the database order, while the deck slots
 * start empty and their manager gets a card template to fill them with. Managers are added after
 * the cards and rows they refer to. Slots and cards share the same column positions, so the deck
 * lines up with the grid below.
 */
#include <string>

#include "content/Assets.h"
#include "content/prefabs/HomeButtons.h"
#include "content/prefabs/HomeStyle.h"
#include "content/prefabs/TroopCardPrefab.h"
#include "content/scenes/home/HomeParts.h"
#include "game/battle/data/TroopSO.h"
#include "game/home/collection/BattleDeckManager.h"
#include "game/home/collection/SlotController.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/collection/TroopManager.h"
#include "game/home/troops/TroopUnlockController.h"
#include "game/home/troops/TroopUpgradePopupOpener.h"

namespace content::home {

using namespace engine;

namespace {

// ColumnX is centred for three columns only, so changing this count or GRID_COLUMNS means changing
// that formula too.
constexpr int DECK_SLOTS = 3;
constexpr int GRID_COLUMNS = 3;
// Pitches run from centre to centre, so they include the gap and must stay larger than the card
// size to keep cards apart.
constexpr float COLUMN_PITCH = 330.0f;
constexpr float ROW_PITCH = 410.0f;
const Color SLOT_TINT{0.12f, 0.16f, 0.32f, 0.6f};

// Column c of a row of three, centred.
float ColumnX(int column) {
    // Columns 0, 1 and 2 give -330, 0 and 330.
    return COLUMN_PITCH * float(column - 1);
}

// `fromTop` is negative to go down from the panel's upper edge. The width of -80 is relative to
// the stretched parent and leaves 40 free on either side.
void Heading(RectTransform& panel, const std::string& name, const std::string& text, float fromTop) {
    ui::MakeText(panel, {.name = name,
                         .anchors = Anchors::StretchWidthAt(1.0f),
                         .position = {0, fromTop},
                         .size = {-80, 80},
                         .text = text,
                         .fontSize = 56,
                         .wrapping = false});
}

// A collection card: the card with its lock and its tap that opens the troop popup.
void BuildCollectionCard(RectTransform& grid, game::TroopSO* troop, Vector2 position) {
    // The name is read straight from the troop, so a null entry in the database would crash here.
    RectTransform& rect = ui::MakeRect(grid, {.name = "Card_" + troop->name,
                                              .anchors = Anchors::Top(),
                                              .position = position,
                                              .size = TROOP_CARD_SIZE});
    game::TroopDisplayer& card = FillTroopCard(rect.gameObject());
    card.troopSO = troop;

    // Made after the card's face so that it draws over it, and 8 units smaller on each side. It
    // ignores raycasts, so a tap on a locked card still reaches the card beneath.
    Image& lock = ui::MakeImage(rect, {.name = "Lock",
                                       .anchors = Anchors::Stretch(),
                                       .size = {-16, -16},
                                       .sprite = "panel_dark",
                                       .color = LOCK_SHADE,
                                       .type = Image::Type::Sliced,
                                       .raycastTarget = false});
    ui::MakeImage(lock, {.name = "LockIcon",
                         .position = {0, 40},
                         .size = {130, 130},
                         .sprite = "icon_lock",
                         .raycastTarget = false});
    Text& reason = ui::MakeText(lock, {.name = "LockReason",
                                       .position = {0, -100},
                                       .size = {250, 110},
                                       .fontSize = 36,
                                       .color = GOLD_TEXT});

    auto& unlock = rect.gameObject().AddComponent<game::TroopUnlockController>();
    // The icon and the reason are children of the lock, so showing or hiding this one object takes
    // them along.
    unlock.lockHolder = lock.gameObject();
    unlock.lockReasonText = reason;
    rect.gameObject().AddComponent<game::TroopUpgradePopupOpener>();
}

game::SlotController& BuildSlot(RectTransform& row, int index) {
    // Anchored to the row's top edge, so half a card height downwards puts the slot's upper edge
    // level with the row's.
    Button& slot = ui::MakeButton(row, {.name = "Slot" + std::to_string(index),
                                        .anchors = Anchors::Top(),
                                        .position = {ColumnX(index), -TROOP_CARD_SIZE.y * 0.5f},
                                        .size = TROOP_CARD_SIZE,
                                        .sprite = "panel_dark",
                                        .color = SLOT_TINT});
    ui::MakeText(slot, {.name = "Plus",
                        .position = {0, 20},
                        .size = {200, 160},
                        .text = "+",
                        .fontSize = 140,
                        .color = {1, 1, 1, 0.8f}});
    ui::MakeText(slot, {.name = "Hint",
                        .position = {0, -100},
                        .size = {260, 60},
                        .text = "Add troop",
                        .fontSize = 34,
                        .color = {1, 1, 1, 0.8f}});
    AddPressFeedback(slot);
    // Sits on the button's own object; the reference is returned so the deck manager can list the
    // slot.
    auto& controller = slot.gameObject().AddComponent<game::SlotController>();
    controller.button = slot;
    return controller;
}

}  // namespace

void BuildTroopPanel(RectTransform& panel) {
    Heading(panel, "DeckTitle", "Battle Deck", -50);
    RectTransform& deckRow = ui::MakeRect(panel, {.name = "DeckSlots",
                                                  .anchors = Anchors::StretchWidthAt(1.0f),
                                                  .pivot = {0.5f, 1.0f},
                                                  .position = {0, -100},
                                                  .size = {0, TROOP_CARD_SIZE.y}});
    Heading(panel, "CollectionTitle", "Collection", -540);
    // Fixed at two rows, 2 * 410 = 820, which is six cards at three columns. It starts 50 below
    // its heading's position, as the deck row does.
    RectTransform& grid = ui::MakeRect(panel, {.name = "Collection",
                                               .anchors = Anchors::StretchWidthAt(1.0f),
                                               .pivot = {0.5f, 1.0f},
                                               .position = {0, -590},
                                               .size = {0, 2 * ROW_PITCH}});

    Assets& assets = Assets::Get();
    const std::vector<game::TroopSO*>& troops = assets.TroopDatabase().GetAll();
    for (size_t i = 0; i < troops.size(); ++i) {
        const int column = int(i) % GRID_COLUMNS;
        const int row = int(i) / GRID_COLUMNS;
        // Fills row by row: troop 4 gets column 1 and row 1, so x is 0 and y is one row pitch
        // below the first row.
        BuildCollectionCard(grid, troops[i],
                            {ColumnX(column), -TROOP_CARD_SIZE.y * 0.5f - ROW_PITCH * float(row)});
    }

    auto& collection = panel.gameObject().AddComponent<game::TroopManager>();
    collection.troopParent = grid;

    auto& deck = deckRow.gameObject().AddComponent<game::BattleDeckManager>();
    deck.troopDatabaseSO = &assets.TroopDatabase();
    deck.troopDisplayer = TroopDeckCardPrefab();
    deck.slotParent = deckRow;
    // Slots are appended from left to right, so the index in the list is also the column on
    // screen.
    for (int i = 0; i < DECK_SLOTS; ++i) deck.slots.emplace_back(&BuildSlot(deckRow, i));
}

}  // namespace content::home
