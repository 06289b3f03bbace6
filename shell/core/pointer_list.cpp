#include "shell/core/pointer_list.h"

POINTER_LIST& POINTER_LIST::operator=(POINTER_LIST&& other) noexcept {
    if (this != &other) {
        Clear();
        count = other.count;
        first = other.first;
        last = other.last;
        current = other.current;
        other.count = 0;
        other.first = other.last = other.current = nullptr;
    }
    return *this;
}

POINTER_LIST* POINTER_LIST::Append(POINTER_LIST* list, void* pointer) {
    if (!list) return nullptr;
    POINTER_NODE* node = new POINTER_NODE;
    node->pointer = pointer;
    node->previous = list->last;
    if (list->last)
        list->last->next = node;
    else
        list->first = node;
    list->last = node;
    ++list->count;
    list->current = nullptr;
    return list;
}

void POINTER_LIST::Clear() {
    for (POINTER_NODE* node = first; node;) {
        POINTER_NODE* next = node->next;
        delete node;
        node = next;
    }
    count = 0;
    first = last = current = nullptr;
}
