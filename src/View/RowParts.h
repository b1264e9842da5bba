// Small setters the list panels (items, codex, store, chests, buildings) share: a label, an image,
// a shown flag and a button found by child path under a row; each does nothing when the child is
// missing. And the rows themselves, one a table id, made from a row template.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace RowParts {

inline platform::GameObject* Child(platform::GameObject* root, const char* path) {
    if (!root) return nullptr;
    return *path ? root->Find(path) : root;
}

inline void SetText(platform::GameObject* root, const char* path, const std::string& text) {
    platform::GameObject* o = Child(root, path);
    if (platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr) t->text = text;
}

inline void SetSprite(platform::GameObject* root, const char* path, const platform::SpritePtr& sprite) {
    platform::GameObject* o = Child(root, path);
    if (platform::Image* i = o ? o->GetComponent<platform::Image>() : nullptr) i->sprite = sprite;
}

inline void SetShown(platform::GameObject* root, const char* path, bool shown) {
    if (platform::GameObject* o = Child(root, path)) o->SetActive(shown);
}

inline platform::Button* ButtonAt(platform::GameObject* root, const char* path) {
    platform::GameObject* o = Child(root, path);
    return o ? o->GetComponent<platform::Button>() : nullptr;
}

inline void SetInteractable(platform::GameObject* root, const char* path, bool on) {
    if (platform::Button* b = ButtonAt(root, path)) b->interactable = on;
}

using Rows = tsl::ordered_map<int, platform::Handle<platform::GameObject>>;

// The old rows go; then, given the template, its parent and the table, a copy of the template
// under content for every id of the table, named by the id and hidden until the panel shows it.
template <class Table>
void RemakeRows(Rows& rows, platform::GameObject* tpl, platform::GameObject* content, const Table* table) {
    for (auto& [id, row] : rows)
        if (row) platform::Destroy(row.get());
    rows.clear();
    if (!tpl || !content || !table) return;
    for (const auto& [id, info] : *table) {
        platform::GameObject* row = platform::Instantiate(tpl, content);
        if (!row) continue;
        row->name = std::to_string(id);
        row->SetActive(false);
        rows[id] = row;
    }
}

}  // namespace RowParts
