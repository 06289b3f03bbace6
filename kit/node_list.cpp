#include "kit/node_list.h"

UI_ELEMENT::~UI_ELEMENT() {
    if (list_) list_->Subtract(this);
}

UI_NODE_LIST::~UI_NODE_LIST() {
    while (first_) Subtract(first_);
}

UI_ELEMENT* UI_NODE_LIST::Add(UI_ELEMENT* element) { return Add(element, nullptr); }

UI_ELEMENT* UI_NODE_LIST::Add(UI_ELEMENT* element, UI_ELEMENT* position) {
    if (!element) return nullptr;
    if (element == position) return element;
    if (element->list_) element->list_->Subtract(element);
    if (position && position->list_ != this) position = nullptr;
    element->list_ = this;
    if (!position) {
        element->previous_ = last_;
        element->next_ = nullptr;
        if (last_)
            last_->next_ = element;
        else
            first_ = element;
        last_ = element;
    } else {
        element->next_ = position;
        element->previous_ = position->previous_;
        if (position->previous_)
            position->previous_->next_ = element;
        else
            first_ = element;
        position->previous_ = element;
    }
    ++count_;
    return element;
}

UI_ELEMENT* UI_NODE_LIST::Subtract(UI_ELEMENT* element) {
    if (!element || element->list_ != this) return nullptr;
    if (element->previous_)
        element->previous_->next_ = element->next_;
    else
        first_ = element->next_;
    if (element->next_)
        element->next_->previous_ = element->previous_;
    else
        last_ = element->previous_;
    element->next_ = element->previous_ = nullptr;
    element->list_ = nullptr;
    --count_;
    return element;
}

void UI_NODE_LIST::Destroy() {
    while (first_) {
        UI_ELEMENT* e = first_;
        Subtract(e);
        delete e;
    }
}

int UI_NODE_LIST::IndexOfNode(const UI_ELEMENT* element) const {
    if (!element || element->list_ != this) return -1;
    int i = 0;
    for (const UI_ELEMENT* e = first_; e; e = e->next_, ++i)
        if (e == element) return i;
    return -1;
}

bool UI_NODE_LIST::Holds(const UI_ELEMENT* element) const {
    for (const UI_ELEMENT* e = first_; e; e = e->next_)
        if (e == element) return true;
    return false;
}

UI_ELEMENT* UI_NODE_LIST::Get(int index) const {
    if (index < 0) return nullptr;
    UI_ELEMENT* e = first_;
    while (e && index-- > 0) e = e->next_;
    return e;
}
