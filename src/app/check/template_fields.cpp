/*
 * Walks the raw JSON of the content folder and tries to load each template named by a field in a
 * fixed table. CheckTemplateFields first compares the table with the registry, then hands each
 * parsed file to a FieldWalk. There, Object descends through the children while building the
 * object path, and Fields matches one component's values against the table. A failure becomes a
 * finding and the walk goes on.
 */
#include "check/template_fields.h"

#include <nlohmann/json.hpp>

#include "check/content_files.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/registry.h"

namespace lt::app {
namespace {

using Json = nlohmann::json;

struct TemplateField {
    const char* type;
    const char* field;
};

constexpr TemplateField kTemplateFields[] = {
    {"SegmentGenerator", "_playerTemplate"},   {"SegmentGenerator", "_sectionLoaderTemplate"},
    {"AutoShooter", "_bulletTemplate"},        {"AutoShooter", "_muzzleParticle"},
    {"EnemyShooter", "_bulletTemplate"},       {"EnemyShooter", "cutsceneBulletTemplate"},
    {"CutsceneBulletSpawner", "_bulletTemplate"},
    {"Farmer", "_petrolParticle"},             {"Farmer", "_moneyParticle"},
    {"LevelEndPanel", "_startTemplate"},       {"LevelEndPanel", "_endTemplate"},
    {"LevelEndPanel", "_lifeReportBoxTemplate"},
    {"AfterLifeSequence", "_halo"},            {"AfterLifeSequence", "_devilHorns"},
    {"NpcSalesman", "_redCar"},                {"NpcSalesman", "_blueCar"},
    {"NpcSalesman", "_greenCar"},              {"NpcSalesman", "_redHelicopter"},
    {"NpcSalesman", "_blueHelicopter"},        {"NpcSalesman", "_greenHelicopter"},
    {"NpcSalesman", "_redYacht"},              {"NpcSalesman", "_blueYacht"},
    {"NpcSalesman", "_greenYacht"},
};

struct FieldWalk {
    const std::string& file;
    Findings& findings;

    // The fields of one component (placed, or changed by an override) at an object path.
    void Fields(const std::string& type, const Json& values, const std::string& object) const {
        if (!values.is_object()) return;
        for (const TemplateField& entry : kTemplateFields) {
            // A field that is absent or holds no text is passed over, and so is an empty path
            // below: only a name that was set has to load.
            if (type != entry.type || !values.contains(entry.field) || !values[entry.field].is_string()) continue;
            const std::string path = values[entry.field].get<std::string>();
            if (path.empty()) continue;
            try {
                // The result is dropped, since only the DataError of a failed load matters here.
                Content().LoadTemplate(path);
            } catch (const DataError& error) {
                findings.push_back({file, object, type + "." + entry.field + ": " + error.what()});
            }
        }
    }

    void Object(const Json& object, const std::string& parent) const {
        if (!object.is_object()) return;
        const std::string name = object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>() : "";
        // A top object has no parent and starts the path with its bare name; a child "Gun" of
        // "Hero" becomes "Hero/Gun".
        const std::string here = parent.empty() ? name : parent + "/" + name;
        if (object.contains("components") && object["components"].is_array())
            for (const Json& component : object["components"])
                if (component.is_object() && component.contains("type") && component["type"].is_string())
                    Fields(component["type"].get<std::string>(), component, here);
        // Overrides are keyed by a path inside the placed template, then by component type. For an
        // object at "Hero", the key "Body/Gun" is reported at "Hero/Body/Gun", and an empty key
        // means the object itself.
        if (object.contains("overrides") && object["overrides"].is_object())
            for (const auto& [inside, changes] : object["overrides"].items())
                if (changes.is_object())
                    for (const auto& [type, values] : changes.items()) Fields(type, values, inside.empty() ? here : here + "/" + inside);
        if (object.contains("children") && object["children"].is_array())
            for (const Json& child : object["children"]) Object(child, here);
    }
};

}  // namespace

void CheckTemplateFields(Findings& findings) {
    // The table follows the game's registrations; a renamed field must not silently drop out.
    for (const TemplateField& entry : kTemplateFields) {
        // An entry that no longer matches a registered type and field would match nothing in the
        // files, so it is a finding of its own, without file or object.
        const TypeInfo* type = FindType(entry.type);
        if (!type || !type->FindField(entry.field))
            findings.push_back({"", "", std::string("check: the template fields name ") + entry.type + "." + entry.field +
                                            ", which the game does not register"});
    }
    for (const std::string& file : JsonFilesUnder(Content().root())) {
        Json doc;
        try {
            // The last two arguments make the parser throw on bad input and accept comments in the
            // JSON.
            doc = Json::parse(Content().ReadText(file), nullptr, true, true);
        } catch (const std::exception&) {
            continue;  // reported by the file check
        }
        const FieldWalk walk{file, findings};
        // A document with an "objects" array is walked root by root; another one is taken as a
        // single object, which yields nothing if it has no components, overrides or children.
        if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array())
            for (const Json& object : doc["objects"]) walk.Object(object, "");
        else
            walk.Object(doc, "");
    }
}

}  // namespace lt::app
