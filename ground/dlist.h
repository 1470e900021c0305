// Intrusive doubly linked list with a sentinel node. Records derive from
// ListNode; the list never allocates, so statically allocated records can be
// linked in beside heap ones.
#pragma once

#include <cstddef>
#include <functional>

struct ListNode {
    ListNode* prev = nullptr;
    ListNode* next = nullptr;
};

class DList {
public:
    DList() { Clear(); }
    DList(const DList&) = delete;
    DList& operator=(const DList&) = delete;

    void Clear() { sentinel_.prev = sentinel_.next = &sentinel_; }
    bool Empty() const { return sentinel_.next == &sentinel_; }

    void Append(ListNode* node)
    {
        node->prev = sentinel_.prev;
        node->next = &sentinel_;
        sentinel_.prev->next = node;
        sentinel_.prev = node;
    }

    // The n-th node counting from 0, or nullptr past the end.
    ListNode* Nth(std::size_t n) const
    {
        ListNode* node = sentinel_.next;
        for (; node != &sentinel_ && n > 0; --n) node = node->next;
        return node == &sentinel_ ? nullptr : node;
    }

    // Cuts the list before the n-th node and returns the detached tail as a
    // null-terminated chain (nullptr when the list is shorter).
    ListNode* DetachFrom(std::size_t n)
    {
        ListNode* first = Nth(n);
        if (!first) return nullptr;
        ListNode* last = sentinel_.prev;
        first->prev->next = &sentinel_;
        sentinel_.prev = first->prev;
        first->prev = nullptr;
        last->next = nullptr;
        return first;
    }

    // Visits every node in order until the visitor returns false.
    template <typename Visitor> void Visit(Visitor&& visit) const
    {
        for (ListNode* node = sentinel_.next; node != &sentinel_;) {
            ListNode* next = node->next;
            if (!visit(node)) return;
            node = next;
        }
    }

    template <typename Pred> ListNode* Find(Pred&& pred) const
    {
        ListNode* found = nullptr;
        Visit([&](ListNode* node) {
            if (pred(node)) {
                found = node;
                return false;
            }
            return true;
        });
        return found;
    }

    // Unlinks every node and hands each to destroy.
    template <typename Destroy> void DestroyAll(Destroy&& destroy)
    {
        ListNode* node = sentinel_.next;
        Clear();
        while (node != &sentinel_) {
            ListNode* next = node->next;
            destroy(node);
            node = next;
        }
    }

private:
    ListNode sentinel_;
};
