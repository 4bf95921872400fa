/*
 * Prints the links the aids propose for a scene and, when asked to write, puts them into its file.
 * The edits pile up in a string in memory; that string is loaded again and compared with the
 * proposals, and only then replaces the file. A link that cannot be written is reported and
 * skipped without holding up the others.
 */
#include "author/links_command.h"

#include "author/link_aids.h"
#include "author/scene_file.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"

namespace lt::app {
namespace {

std::string Where(const ProposedLink& link) { return link.holder->gameObject().Path() + ": " + link.component + "." + link.field; }

// The two lists come from separate loads, where the same object has different addresses, so
// positions in the hierarchy are compared. Order counts as well.
bool SameObjects(const std::vector<const GameObject*>& a, const std::vector<const GameObject*>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (IndexPath(*a[i]) != IndexPath(*b[i])) return false;
    return true;
}

// The written text must load and name, at every written link, the objects proposed.
void CheckWritten(const SceneFile& file, const std::string& text, const std::vector<const ProposedLink*>& written) {
    PreparedScene reloaded;
    try {
        reloaded = file.Load(text);
    } catch (const DataError& error) {
        throw std::runtime_error(file.contentPath + ": the edited text would not load, so nothing was written: " + error.what());
    }
    for (const ProposedLink* link : written) {
        // A text that loads can still be wrong, since a path shared by two objects may lead to the
        // other one. The holder is therefore found again by position and its targets compared.
        const Component* again = SameComponentIn(*reloaded.scene, *link->holder);
        if (!again || !SameObjects(CurrentTargets(*again, link->field), link->targets))
            throw std::runtime_error(file.contentPath + ": " + Where(*link) + ": the edited text names other objects (a name " +
                                     "is not unique on the path), so nothing was written");
    }
}

}  // namespace

int RunAuthorLinks(const LinksOptions& options, std::ostream& out, std::ostream& err) {
    return RunAuthorStep(err, [&] {
        const SceneFile file = SceneFile::Open(options.scene, options.content);
        // The scene is loaded under its path relative to this root, so the root is set before the
        // first Load.
        Content().SetRoot(file.contentRoot);
        const PreparedScene loaded = file.Load(file.text);
        const LinkProposals proposals = ProposeLinks(*loaded.scene);
        for (const UnfilledLink& link : proposals.unfilled)
            out << link.holder->gameObject().Path() << ": " << link.component << "." << link.field << ": left empty: " << link.reason << '\n';
        for (const ProposedLink& link : proposals.links) {
            out << Where(link) << " = " << ValueText(link) << '\n';
            if (const std::string stage = RestartTemplateNeeding(link); !stage.empty())
                out << Where(link) << ": note: a restart copies the stage from " << stage << ", which needs the link too\n";
        }
        // Links left empty for a reason do not affect the exit status.
        if (proposals.links.empty()) {
            out << "author: " << file.contentPath << ": no empty link to fill\n";
            return 0;
        }
        if (!options.write) return 0;

        std::string text = file.text;
        std::vector<const ProposedLink*> written;
        for (const ProposedLink& link : proposals.links) {
            try {
                // Each round edits the result of the one before. The holder still belongs to the
                // first load, which works because setting a field moves no object or component. If
                // this throws, text keeps its previous content.
                text = SetFieldText(text, *link.holder, link.field, ValueText(link));
                written.push_back(&link);
            } catch (const NotWritable& reason) {
                out << Where(link) << ": not written: " << reason.what() << '\n';
            }
        }
        if (!written.empty()) {
            // Must come before Replace: it throws on a mismatch, and the file is then still
            // untouched.
            CheckWritten(file, text, written);
            file.Replace(text);
        }
        out << "author: " << file.contentPath << ": " << written.size() << " of " << proposals.links.size() << " links written\n";
        // With two of three links written the status is 1, although the file now holds those two.
        return written.size() == proposals.links.size() ? 0 : 1;
    });
}

}  // namespace lt::app
