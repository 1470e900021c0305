/*
 * Builds DatafileObject values for each payload kind and maps a payload to the four-character type
 * code the writer puts before its data. Every builder leaves the property list empty, and only
 * dataObject changes rawType, which type() consults for RawData payloads alone.
 */
#include "tools/assetgen/lib/datafile_object.h"

#include <utility>

namespace assetgen {

std::uint32_t DatafileObject::type() const
{
    // The visitor carries rawType in because a RawData payload has no type of its own; every other
    // alternative returns a fixed code whatever rawType holds.
    struct TypeOf {
        std::uint32_t raw;
        std::uint32_t operator()(const IndexedImage&) const { return fourCC("BMP "); }
        std::uint32_t operator()(const Palette&) const { return fourCC("PAL "); }
        std::uint32_t operator()(const MonoFont&) const { return fourCC("FONT"); }
        std::uint32_t operator()(const Sample&) const { return fourCC("SAMP"); }
        std::uint32_t operator()(const Midi&) const { return fourCC("MIDI"); }
        std::uint32_t operator()(const RawData&) const { return raw; }
    };
    return std::visit(TypeOf{rawType}, payload);
}

DatafileObject bitmapObject(std::string name, IndexedImage image)
{
    return DatafileObject{std::move(name), {}, std::move(image)};
}

DatafileObject paletteObject(std::string name, const Palette& palette)
{
    return DatafileObject{std::move(name), {}, palette};
}

DatafileObject fontObject(std::string name, MonoFont font)
{
    return DatafileObject{std::move(name), {}, std::move(font)};
}

DatafileObject sampleObject(std::string name, Sample sample)
{
    return DatafileObject{std::move(name), {}, std::move(sample)};
}

DatafileObject midiObject(std::string name, Midi midi)
{
    return DatafileObject{std::move(name), {}, std::move(midi)};
}

DatafileObject dataObject(std::string name, std::vector<std::uint8_t> bytes, std::uint32_t type)
{
    // rawType is set after construction because the aggregate initialiser stops at the payload,
    // which leaves rawType at its default until this line.
    DatafileObject object{std::move(name), {}, RawData{std::move(bytes)}};
    object.rawType = type;
    return object;
}

}  // namespace assetgen
