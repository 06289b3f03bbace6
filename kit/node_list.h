// Intrusive doubly linked list: an element is in at most one list at a time.
#pragma once

class UI_NODE_LIST;

class UI_ELEMENT {
public:
    UI_ELEMENT() = default;
    UI_ELEMENT(const UI_ELEMENT&) = delete;
    UI_ELEMENT& operator=(const UI_ELEMENT&) = delete;
    virtual ~UI_ELEMENT();  // takes itself out of its list

    UI_ELEMENT* Next() const { return next_; }
    UI_ELEMENT* Previous() const { return previous_; }
    UI_NODE_LIST* List() const { return list_; }

private:
    friend class UI_NODE_LIST;
    UI_ELEMENT* next_ = nullptr;
    UI_ELEMENT* previous_ = nullptr;
    UI_NODE_LIST* list_ = nullptr;
};

// Elements in insertion order. The list does not own its elements unless
// Destroy() is called (or the owner deletes them itself).
class UI_NODE_LIST {
public:
    UI_NODE_LIST() = default;
    UI_NODE_LIST(const UI_NODE_LIST&) = delete;
    UI_NODE_LIST& operator=(const UI_NODE_LIST&) = delete;
    virtual ~UI_NODE_LIST();  // unlinks (does not delete) what is left

    // Appends; an element in another list is moved here. Gives the element.
    UI_ELEMENT* Add(UI_ELEMENT* element);
    // Inserts before `position` (appends when it is null or not in this list).
    UI_ELEMENT* Add(UI_ELEMENT* element, UI_ELEMENT* position);
    // Takes the element out (not deleted); null when it is not in this list.
    UI_ELEMENT* Subtract(UI_ELEMENT* element);
    // Deletes every element.
    void Destroy();

    UI_ELEMENT* First() const { return first_; }
    UI_ELEMENT* Last() const { return last_; }
    int Count() const { return count_; }
    // 0-based position, -1 when the element is not in this list.
    int IndexOfNode(const UI_ELEMENT* element) const;
    // Whether the element is in this list, comparing addresses only (safe for
    // a pointer to an element that may have been deleted).
    bool Holds(const UI_ELEMENT* element) const;
    // Element at a 0-based position, null past the end.
    UI_ELEMENT* Get(int index) const;

private:
    UI_ELEMENT* first_ = nullptr;
    UI_ELEMENT* last_ = nullptr;
    int count_ = 0;
};
