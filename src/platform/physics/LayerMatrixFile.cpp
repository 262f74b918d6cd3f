/*
 * Turns a JSON text into a LayerMatrix, or into an error message that names the source and the
 * place. load reads the file and hands its text to parse, which checks the top-level keys and then
 * applies the layer names and the ignored pairs to a local matrix. The helpers throw ParseError at
 * the first problem; parse catches it and returns through fail, so the half-filled matrix is
 * dropped.
 */
#include "platform/physics/LayerMatrixFile.h"

#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace dusk {

namespace {

using nlohmann::json;

// Thrown by the readers below and caught in parse; where is a path inside the document, such as
// "ignore[3][1]".
struct ParseError {
    std::string where;
    std::string what;
};

int layerIndexOf(const json& value, const LayerMatrix& matrix, const std::string& where) {
    if (value.is_number_integer()) {
        const auto index = value.get<long long>();
        // The second test catches values that only fit after narrowing: 4294967296 becomes 0 as an
        // int and would pass isLayer.
        if (!LayerMatrix::isLayer(static_cast<int>(index)) || index != static_cast<int>(index)) {
            throw ParseError{where, "layer " + std::to_string(index) + " is outside 0..31"};
        }
        return static_cast<int>(index);
    }
    if (value.is_string()) {
        const auto name = value.get<std::string>();
        const int index = matrix.indexOf(name);
        if (index < 0) throw ParseError{where, "unknown layer '" + name + "'"};
        return index;
    }
    throw ParseError{where, "expected a layer name or index"};
}

void readLayers(const json& layers, LayerMatrix& matrix) {
    if (!layers.is_array()) throw ParseError{"layers", "expected an array"};
    // Marks the layers this file has named so far, which sets them apart from names the matrix had
    // from its constructor.
    std::array<bool, LayerMatrix::kLayerCount> named{};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string where = "layers[" + std::to_string(i) + "]";
        const json& entry = layers[i];
        if (!entry.is_object()) throw ParseError{where, "expected an object"};
        for (const auto& [key, unused] : entry.items()) {
            if (key != "index" && key != "name") throw ParseError{where, "unknown key '" + key + "'"};
        }
        if (!entry.contains("index")) throw ParseError{where, "missing 'index'"};
        if (!entry.contains("name") || !entry["name"].is_string()) {
            throw ParseError{where + ".name", "expected a string"};
        }
        if (!entry["index"].is_number_integer()) throw ParseError{where + ".index", "expected an integer"};
        const int index = layerIndexOf(entry["index"], matrix, where + ".index");
        const auto name = entry["name"].get<std::string>();
        if (name.empty()) throw ParseError{where + ".name", "empty layer name"};
        if (named[index]) throw ParseError{where + ".index", "layer " + std::to_string(index) + " is named twice"};
        const int existing = matrix.indexOf(name);
        // Only a name given by an earlier entry is a clash. With {index 5, name "Default"}, layer
        // 0 holds the name but is not marked, so it is blanked and layer 5 takes it; indexOf then
        // finds one owner per name.
        if (existing >= 0 && named[existing]) {
            throw ParseError{where + ".name", "name '" + name + "' is already used by layer " + std::to_string(existing)};
        }
        if (existing >= 0) matrix.setName(existing, ""); // a default name moved to another index
        matrix.setName(index, name);
        named[index] = true;
    }
}

void readIgnores(const json& ignore, LayerMatrix& matrix) {
    if (!ignore.is_array()) throw ParseError{"ignore", "expected an array"};
    for (std::size_t i = 0; i < ignore.size(); ++i) {
        const std::string where = "ignore[" + std::to_string(i) + "]";
        const json& pair = ignore[i];
        if (!pair.is_array() || pair.size() != 2) throw ParseError{where, "expected a pair of layers"};
        const int a = layerIndexOf(pair[0], matrix, where + "[0]");
        const int b = layerIndexOf(pair[1], matrix, where + "[1]");
        // A pair such as [9, 9] is allowed and stops a layer from colliding with itself.
        matrix.setCollides(a, b, false);
    }
}

LayerMatrixLoad fail(std::string_view sourceName, const std::string& where, const std::string& what) {
    LayerMatrixLoad result;
    // Gives "file: where: what", for example "a.json: layers[2].name: empty layer name"; an empty
    // where is left out along with its colon.
    result.error = std::string(sourceName) + (where.empty() ? "" : ": " + where) + ": " + what;
    Log::error(result.error);
    return result;
}

} // namespace

LayerMatrixLoad LayerMatrixFile::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path.string(), "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path.string());
}

LayerMatrixLoad LayerMatrixFile::parse(std::string_view text, std::string_view sourceName) {
    json root;
    try {
        root = parseContentJson(text, "");
    } catch (const LoadError& e) {
        return fail(sourceName, "", e.what());
    }
    try {
        if (!root.is_object()) throw ParseError{"top level", "expected an object"};
        for (const auto& [key, unused] : root.items()) {
            if (key != "layers" && key != "ignore") throw ParseError{"top level", "unknown key '" + key + "'"};
        }
        LayerMatrix matrix;
        // Names must be read before the pairs, because "ignore" may refer to layers by the names
        // set here. Either key may be absent, which leaves the defaults.
        if (root.contains("layers")) readLayers(root["layers"], matrix);
        if (root.contains("ignore")) readIgnores(root["ignore"], matrix);
        return {matrix, {}};
    } catch (const ParseError& e) {
        return fail(sourceName, e.where, e.what);
    }
}

} // namespace dusk
