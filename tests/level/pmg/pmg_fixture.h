// Writes PMG files of any version field by field, independently of the
// reader, so tests can make old, odd and damaged files.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ground/files/field_stream.h"

// One square as the file stores it: a tile and a type for each of four layers, then corners and
// obstacle. Older versions write only some of these.
struct FixtureSquare {
    std::uint8_t tiles[4] = {0, 0, 0, 0};
    std::uint8_t types[4] = {0, 0, 0, 0};
    std::uint8_t corners = 0;
    std::uint8_t obstacle = 0;
};

struct FixtureLevel {
    std::string name = "level";
    std::string author = "author";
    std::string password = "";
    std::string text = "text";
    // Each parameter has a distinct value, so a test can tell which ones a version wrote and which
    // were defaulted.
    std::uint16_t parameters[10] = {11, 22, 33, 44, 55, 66, 77, 88, 99, 111};
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    // Written as is, whatever the width and height, so tests can write sizes that disagree with
    // the squares.
    std::vector<FixtureSquare> squares{FixtureSquare{}};
};

struct FixtureGroup {
    // The version decides which fields are written. Only version 7 has a header with scheme, level
    // count and groupWord before the chunk.
    std::uint16_t version = 7;
    std::uint16_t scheme = 0;
    std::string name = "group";
    std::string author = "someone";
    std::string text = "group text";
    std::string password = "secret";
    std::uint32_t groupWord = 5;
    std::uint32_t levelCount = 0xFFFFFFFF; // the number of levels unless set
    std::vector<FixtureLevel> levels;
    // Index of the current level, written as one byte only from version 1.
    std::uint8_t current = 0;
};

class FixtureWriter {
public:
    // Holds a reference, so the group must outlive the writer.
    explicit FixtureWriter(const FixtureGroup& group) : g_(group) {}

    void Write(const std::string& path)
    {
        PACKFILE* file = pack_fopen(path.c_str(), F_WRITE);
        // An ASSERT in a void method returns from Write on failure, so nothing is written through
        // a null file.
        ASSERT_NE(file, nullptr);
        FieldStream s{file, true};
        char magic[2] = {'p', 'M'};
        FieldChar2(magic, s);
        U16(g_.version, s);
        if (g_.version == 7) {
            U16(g_.scheme, s);
            // The version 7 header stores the count and groupWord in 16 bits, cutting larger
            // values. Older versions write both in the body instead.
            U16(static_cast<std::uint16_t>(Count()), s);
            U16(static_cast<std::uint16_t>(g_.groupWord), s);
        }
        // Scheme 1 asks for a packed chunk, and every other scheme is written unpacked. A scheme
        // such as 2 is therefore only a header value.
        PACKFILE* chunk = pack_fopen_chunk(file, g_.scheme == 1);
        ASSERT_NE(chunk, nullptr);
        s.file = chunk;
        Body(s);
        // Closing the chunk returns the parent file, which is then closed.
        pack_fclose(pack_fclose_chunk(chunk));
    }

private:
    std::uint32_t Count() const
    {
        // The all-ones value means the real list size. Any other value is written even if it
        // disagrees with the list.
        return g_.levelCount == 0xFFFFFFFF ? static_cast<std::uint32_t>(g_.levels.size()) : g_.levelCount;
    }
    static void U8(std::uint8_t v, FieldStream& s) { FieldU8(&v, s); }
    static void U16(std::uint16_t v, FieldStream& s) { FieldU16(&v, s); }
    static void U32(std::uint32_t v, FieldStream& s) { FieldU32(&v, s); }
    static void Text(std::string v, FieldStream& s) { FieldString(&v, s); }

    void Body(FieldStream& s)
    {
        const int v = g_.version;
        if (v >= 1) {
            Text(g_.name, s);
            Text(g_.author, s);
        }
        Text(g_.text, s);
        Text(g_.password, s);
        if (v >= 7) {
            // Version 7 adds a finished message and a data block whose length, 3, is written
            // before its three bytes.
            Text("well done", s);
            std::uint32_t length = 3;
            FieldCount(&length, s);
            for (std::uint8_t b : {7, 8, 9}) U8(b, s);
        } else {
            // Before version 7, groupWord (from version 3) and the level count are in the body.
            if (v >= 3) U32(g_.groupWord, s);
            U32(Count(), s);
        }
        for (const FixtureLevel& level : g_.levels) Level(level, s);
        if (v >= 1) U8(g_.current, s);
    }

    void Level(const FixtureLevel& l, FieldStream& s)
    {
        const int v = g_.version;
        Text(l.name, s);
        if (v >= 1) Text(l.author, s);
        Text(l.password, s);
        Text(l.text, s);
        if (v >= 7) Text("level done", s);
        if (v >= 1) {
            U16(l.parameters[0], s);
            U16(l.parameters[1], s);
            // Parameter 2 is written from version 5 and parameters 5 to 9 from version 6. The
            // defaults test checks exactly this split.
            if (v >= 5) U16(l.parameters[2], s);
            U16(l.parameters[3], s);
            U16(l.parameters[4], s);
            if (v >= 6)
                for (int p = 5; p < 10; ++p) U16(l.parameters[p], s);
        }
        if (v >= 7) {
            // Fixed values for the version 7 fields that no test varies.
            U8(3, s);
            for (std::uint32_t keys : {1u, 0xFFFFFFFFu, 3u, 4u}) U32(keys, s);
            U32(4096, s);
        }
        U32(l.width, s);
        U32(l.height, s);
        if (v >= 7) {
            U32(64, s);
            U32(0xFFFFFFE0u, s);
            U8(2, s);
            U8(0xFF, s);
            U8(0, s);
        }
        for (const FixtureSquare& square : l.squares) {
            for (int layer = 0; layer < 4; ++layer) {
                U8(square.tiles[layer], s);
                // Types are written from version 3, corners from version 1 and the obstacle from
                // version 2.
                if (v >= 3) U8(square.types[layer], s);
            }
            if (v >= 1) U8(square.corners, s);
            if (v >= 2) U8(square.obstacle, s);
        }
    }

    const FixtureGroup& g_;
};
