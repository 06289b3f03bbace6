// A doubly linked list of untyped pointers; it owns its nodes, never the data.
#pragma once
#include <cstdint>

struct POINTER_NODE {
    POINTER_NODE* next = nullptr;
    POINTER_NODE* previous = nullptr;
    void* pointer = nullptr;
};

struct POINTER_LIST {
    int32_t count = 0;
    POINTER_NODE* first = nullptr;
    POINTER_NODE* last = nullptr;
    POINTER_NODE* current = nullptr;

    POINTER_LIST() = default;
    POINTER_LIST(const POINTER_LIST&) = delete;
    POINTER_LIST& operator=(const POINTER_LIST&) = delete;
    POINTER_LIST(POINTER_LIST&& other) noexcept { *this = static_cast<POINTER_LIST&&>(other); }
    POINTER_LIST& operator=(POINTER_LIST&& other) noexcept;
    ~POINTER_LIST() { Clear(); }

    // Links a node holding `pointer` after the last node, adds 1 to count and
    // leaves the current node empty. Gives the list (null for a null list).
    static POINTER_LIST* Append(POINTER_LIST* list, void* pointer);
    POINTER_LIST& Append(void* pointer) { return *Append(this, pointer); }

    // Frees every node (not the data).
    void Clear();
};
