/*
 * Declares the command line of `author` and later dispatches to the subcommand that was parsed.
 * AddAuthorCommand binds each option to a field of AuthorOptions, parsing fills those fields, and
 * RunAuthor passes the matching half to its command. The same AuthorOptions object therefore has
 * to live from the first call through parsing to the last.
 */
#include "author/author_command.h"

#include "option_checks.h"

namespace lt::app {

CLI::App* AddAuthorCommand(CLI::App& app, AuthorOptions& options) {
    CLI::App* author = app.add_subcommand("author", "fill in a scene file what the authoring aids would");
    // Exactly one subcommand has to be given, which is what lets RunAuthor treat anything but
    // `links` as `segment`.
    author->require_subcommand(1);

    LinksOptions& links = options.links;
    options.linksCommand = author->add_subcommand("links", "propose the empty links of segment parts that the aids fill");
    options.linksCommand->add_option("SCENE_FILE", links.scene, "the scene file")->required()->check(NotEmpty());
    options.linksCommand->add_flag("--write", links.write, "write them into the file, keeping the rest as it is");
    options.linksCommand->add_option("--content", links.content, "the content folder (default: the one above the scene)")->check(NotEmpty());

    SegmentOptions& segment = options.segment;
    options.segmentCommand = author->add_subcommand("segment", "add a new segment's skeleton to the scene file");
    options.segmentCommand->add_option("SCENE_FILE", segment.scene, "the scene file")->required()->check(NotEmpty());
    options.segmentCommand->add_option("--name", segment.name, "the segment's object name")->required()->check(NotEmpty());
    options.segmentCommand->add_option("--player", segment.playerTemplate, "the player's template (content path)")->required()->check(NotEmpty());
    options.segmentCommand->add_option("--gate", segment.gateTemplate, "the gate's template (content path)")->required()->check(NotEmpty());
    options.segmentCommand->add_option("--content", segment.content, "the content folder (default: the one above the scene)")->check(NotEmpty());
    return author;
}

int RunAuthor(const AuthorOptions& options, std::ostream& out, std::ostream& err) {
    // A CLI::App converts to true once it has been parsed. The pointer is null until
    // AddAuthorCommand has run, so that call must come first.
    if (*options.linksCommand) return RunAuthorLinks(options.links, out, err);
    return RunAuthorSegment(options.segment, out, err);
}

}  // namespace lt::app
