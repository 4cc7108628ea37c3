#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>

#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace songe {

// A growing array of plain values. It grows by realloc, which moves a large block by remapping
// its pages instead of copying them and touching fresh ones.
template <class T>
class PlainArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    std::size_t size() const { return size_; }
    const T* data() const { return data_.get(); }
    T* data() { return data_.get(); }
    T& back() { return data_.get()[size_ - 1]; }

    // Room for `count` more values at the end, which the caller fills before resize().
    T* grow(std::size_t count)
    {
        if (size_ + count > capacity_) {
            const std::size_t capacity = std::max(size_ + count, capacity_ * 2 + 1024);
            void* moved = std::realloc(data_.get(), capacity * sizeof(T));
            if (!moved)
                throw std::bad_alloc();
            data_.release();
            data_.reset(static_cast<T*>(moved));
            capacity_ = capacity;
        }
        return data_.get() + size_;
    }
    void resize(std::size_t size) { size_ = size; }  // never beyond what grow() made room for
    void push_back(T value)
    {
        *grow(1) = value;
        ++size_;
    }
    void clear()
    {
        data_.reset();
        size_ = capacity_ = 0;
    }
    friend bool operator==(const PlainArray& a, const PlainArray& b)
    {
        return a.size_ == b.size_ && std::equal(a.data(), a.data() + a.size_, b.data());
    }

private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T, Free> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// A list of words kept in one block of characters: a million words are two allocations, so
// filling and freeing the list cost next to nothing beside the words themselves.
class WordList {
public:
    qsizetype size() const { return qsizetype(ends_.size()); }
    bool isEmpty() const { return ends_.size() == 0; }
    QStringView at(qsizetype i) const
    {
        const qsizetype begin = i == 0 ? 0 : ends_.data()[i - 1];
        return QStringView(chars_.data() + begin, ends_.data()[i] - begin);
    }

    void append(QStringView word);
    // Decodes UTF-8 as QString::fromUtf8 does; with `trim`, without leading and trailing spaces.
    void appendUtf8(QByteArrayView utf8, bool trim = false);
    void removeLast(qsizetype count);
    void clear();

    // Entries `first` to the end in ascending ordinal order: checked, and sorted with
    // Donnees::TrieMots only when they are not.
    void sortFrom(qsizetype first);

    QStringList toStringList() const;
    friend bool operator==(const WordList& a, const WordList& b) { return a.chars_ == b.chars_ && a.ends_ == b.ends_; }

private:
    PlainArray<char16_t> chars_;
    PlainArray<qsizetype> ends_;  // where each word ends in chars_
};

}  // namespace songe
