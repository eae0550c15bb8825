/*
 * Checks how clips written in YAML and drawings written in SVG are read, and what appears on the
 * stage as a result. A test hands its text to a Sandbox, calls place() with a clip's name, then
 * looks at the SourceError thrown, at the bounds of what was placed, or at pixels of the frame
 * that rig.draw() returns. Tests of frames move the clip with gotoAndStop() before they measure or
 * draw. A few go past the Sandbox to runtime(), whose library and stage they share with it, so the
 * Sandbox has to be built first.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "Sandbox.h"
#include "runtime/assets/ClipDef.h"
#include "runtime/display/Puppet.h"

namespace fizzwick {
namespace {

using testing::HasSubstr;

/// Groups inside groups, `depth` of them, round `inside`.
std::string nested(int depth, const std::string& inside = "") {
    // A depth of 2 round X gives <g><g>X</g></g>. A depth of 0 gives back `inside` unchanged.
    std::string groups;
    for (int i = 0; i < depth; ++i) groups += "<g>";
    groups += inside;
    for (int i = 0; i < depth; ++i) groups += "</g>";
    return groups;
}

/// Drawings each using the next, `length` of them after `name`.
std::string chained(const std::string& name, int length) {
    std::string drawings;
    // With "a" and 2 this writes a using a1, a1 using a2, and then a2, which is empty: two uses
    // but three drawings.
    for (int i = 0; i < length; ++i) {
        drawings += "<g id=\"" + name;
        // The first drawing keeps the bare name, so that a clip can ask for the chain by the name
        // it was given.
        if (i > 0) drawings += std::to_string(i);
        drawings += "\"><use href=\"#" + name;
        drawings += std::to_string(i + 1) + "\"/></g>";
    }
    // The last drawing uses nothing, which ends the chain without a missing name. It always
    // carries its number, so `length` must be at least 1 for a drawing called plain `name` to
    // exist.
    return drawings + "<g id=\"" + name + std::to_string(length) + "\"/>";
}

TEST(Library, NamesFileLineAndCauseOfAFault) {
    struct Case {
        const char* yaml;  // From line 2.
        // Goes after the shared shapes, so an empty one still leaves drawings such as disc to use.
        std::string svg;
        // Any part of the message will do. Where the wording after the position is left to the
        // parser, the case gives just the file and line.
        const char* message;
    };
    // The last case turns on where a chain is used. Counted as elements, 100 pairs of group and
    // use with a final group are 201 deep. Under the group of a and one use that makes 203, within
    // 256, but under 100 groups more it makes 303. A check that measured b once, at its first use,
    // would miss the second.
    const std::vector<Case> cases{
        {"  children: [{use: nothing}]", "", "clips.yaml:2: there is no drawing or clip 'nothing'"},
        {"  frames: 3\n  cues: {4: stop}", "", "clips.yaml:3: frame 4 is outside 1 to 3"},
        {"  cues: {1: goto AWAY}", "", "clips.yaml:2: there is no frame AWAY"},
        {"  cues: {1: dance}", "", "clips.yaml:2: there is no cue 'dance'"},
        {"  children: [{use: disc, keys: {1: {x: 5, ease: wobble}}}]", "",
         "clips.yaml:2: there is no ease 'wobble'"},
        {"  children:\n    - {use: disc, size: 3}", "", "clips.yaml:3: 'size' has no meaning here"},
        {"  children: [{use: disc, x: left}]", "", "clips.yaml:2: 'left' is not a number"},
        {"  children: [{use: bad}]", "", "clips.yaml:1: t/bad contains itself"},
        {"  children: [{use: $art}]\n  params: {}", "", "clips.yaml:2: there is no param 'art'"},
        {"  children: [{use: \"${art x}\"}]\n  params: {art: disc}", "",
         "clips.yaml:2: '${art' is not closed"},
        {"  children: [{puppet: nobody}]", "", "clips.yaml:2: there is no puppet 'nobody'"},
        {"  children: [{puppet: doll, pose: fly}]\ndoll: {bones: {hip: {}}}", "",
         "clips.yaml:2: t/doll does not know 'fly'"},
        {"  children: [{use: disc}\n  frames: 2", "", "clips.yaml:3: "},
        {"  children:\n\t- {use: disc}", "",
         "clips.yaml:3: illegal block entry: indent with spaces, not a tab"},
        // The parser would let the last of two keys win.
        {"  frames: 2\n  cues: {1: stop, 1: [stop]}", "", "clips.yaml:3: '1' stands twice"},
        // The drawing library paints a colour it cannot read black, and an unquoted # begins a comment.
        {"  children: [{use: disc, fill: \"#12\"}]", "", "clips.yaml:2: expected a colour such as"},
        {"  children:\n    - use: disc\n      color: #F0524F", "", "clips.yaml:4: expected a colour such as"},
        {"  children: [{use: disc, line: thick}]", "", "clips.yaml:2: 'thick' is not a number"},
        // With a line break after it, the parser closes a quote left open at the end of the file.
        {"  children:\n    - use: disc\n      fill: \"#F0524F\n\n", "",
         "clips.yaml:4: illegal EOF in scalar: a quote is never closed"},
        {"  children: [{puppet: kid}]\ndoll: {bones: {hip: {art: disc}}}\nkid: {like: doll, bones: {hpi: {z: "
         "2}}}",
         "", "clips.yaml:4: the bone 'hpi' draws nothing"},
        {"  children: [{puppet: doll}]\ndoll: {paint: {fill: FFD9B5}, bones: {hip: {art: disc}}}", "",
         "clips.yaml:3: expected a colour such as"},
        {"  children: [{use: disc}]\ndisc: {}", "", "clips.yaml:3: the name 'disc' is taken by "},
        {"  children: [{use: a}]", "\n<g id=\"a\">\n<use href=\"#b\"/></g>",
         "art.svg:5: there is no drawing or clip 'b'"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><use href=\"#a\"/></g>", "art.svg:4: 'a' contains itself"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><path></g>", "art.svg:4: "},
        {"  children: [{use: a}]", "\n<g id=\"a\" data-shade=\"4\"><circle r=\"9\"/></g>",
         "art.svg:4: data-shade belongs on a shape"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"9\" fill=\"#F0524\"/></g>",
         "art.svg:4: 'fill' must be a colour such as"},
        {"  children: [{use: a}]", "\n<g id=\"a\" stroke=\"tomatoo\"><circle r=\"9\"/></g>",
         "art.svg:4: 'stroke' must be a colour such as"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"9\" data-shadow=\"9\"/></g>",
         "art.svg:4: there is no data-shadow"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle cy=\"2 2\" r=\"9\"/></g>",
         "art.svg:4: 'cy' must be a number from -10000 to 10000"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"-24\"/></g>",
         "art.svg:4: 'r' must be a number from 0 to 10000"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"1e308\"/></g>", "art.svg:4: 'r' must be"},
        {"  children: [{use: a}]", "\n<g id=\"a\" stroke-width=\"4x\"><circle r=\"9\"/></g>",
         "art.svg:4: 'stroke-width' must be"},
        {"  children: [{use: a}]",
         "\n<g id=\"a\"><circle r=\"9\" transform=\"translate(10 10) skewX(foo)\"/></g>",
         "art.svg:4: 'transform' cannot be read from \"foo)\""},
        {"  children: [{use: a}]", "\n<g id=\"a\"><path d=\"M0,0T44,-36Vx44Q4,5 3,2Z\"/></g>",
         "art.svg:4: 'd' cannot be read from \"x44Q4,5 3,2Z\""},
        {"  children: [{use: a}]", "\n<g id=\"a\"><path d=\"M0,0V44,,Q4,5 3,2Z\"/></g>",
         "art.svg:4: 'd' cannot be read from \",Q4,5 3,2Z\""},
        {"  children: [{use: a}]", "\n<g id=\"a\"><path d=\"M0,0Q4,5 3\"/></g>",
         "art.svg:4: 'd' ends before its Q has all its numbers"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><path d=\"L9,9\"/></g>",
         "art.svg:4: 'd' must begin with M"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><blob r=\"30\"/></g>",
         "art.svg:4: <blob> is not one of the elements"},
        {"  children: [{use: a}]",
         "\n<filter id=\"blur\"/><g id=\"a\"><circle r=\"9\" filter=\"url(#blur)\"/></g>",
         "art.svg:4: <filter> is not one of the elements"},
        {"  children: [{use: a}]", "\n<g id=\"a\" data-box=\"0 0 0 0\"><circle r=\"9\"/></g>",
         "art.svg:4: data-box is \"x y width height\", a box within 4000"},
        {"  children: [{use: a}]", "\n<g id=\"a\" data-box=\"0 0 84000000 9\"><circle r=\"9\"/></g>",
         "art.svg:4: data-box is"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><rect width=\"9\" height=\"9\" style=\"fill:#F0G\"/></g>",
         "art.svg:4: 'fill' must be a colour such as"},
        // The drawing library passes over an attribute or property it does not know, and one that a comment
        // breaks.
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"9\" fil=\"#F00\"/></g>",
         "art.svg:4: there is no attribute 'fil': is it misspelt?"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"9\" font-size=\"big\"/></g>",
         "art.svg:4: 'font-size' must be a size from 0 to 10000"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"9\" style=\"fil:#F00\"/></g>",
         "art.svg:4: 'style' knows no property \"fil\": is it misspelt?"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"9\" style=\"fi/**/ll:#F00\"/></g>",
         "art.svg:4: 'style' knows no property \"fi ll\""},
        {"  children: [{use: a}]", "\n<g id=\"a\"><path d=\"M0,0H9\" stroke-linejoin=\"rounded\"/></g>",
         "art.svg:4: 'stroke-linejoin' is one of miter round"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"9\" opacity=\"50%\"/></g>",
         "art.svg:4: 'opacity' must be a number from 0 to 1"},
        // The drawing library leaves out a shape whose size ends in a bare point.
        {"  children: [{use: a}]", "\n<g id=\"a\"><circle r=\"100.\"/></g>",
         "art.svg:4: 'r' must be a number"},
        {"  children: [{use: a}]",
         "\n<g id=\"a\" xmlns:svg=\"http://www.w3.org/2000/svg\"><svg:circle r=\"-24\"/></g>",
         "art.svg:4: 'r' must be a number from 0 to 10000"},
        // In a length it reads a bare point short before an exponent, and drops one before a percent sign.
        {"  children: [{use: a}]", "\n<g id=\"a\"><line x2=\"1.e2\" stroke=\"#000\"/></g>",
         "art.svg:4: 'x2' must be a number"},
        {"  children: [{use: a}]", "\n<g id=\"a\"><linearGradient y2=\"100.%\"/></g>",
         "art.svg:4: 'y2' must be a number"},
        {"  children: [{use: disc, line: -4}]", "", "clips.yaml:2: a line is from 0 to 100 wide, not -4"},
        // Deep enough to run a copy that did not count out of stack.
        {"  children: [{use: a}]", "\n<g id=\"a\">" + nested(10000) + "</g>",
         "art.svg:4: elements nest more than 256 deep"},
        // Long enough a chain of uses to run copying and drawing out of stack.
        {"  children: [{use: a}]", "\n" + chained("a", 10000),
         "art.svg:4: elements nest more than 256 deep, counting"},
        // A drawing used once where it fits, and again deeper down.
        {"  children: [{use: a}]",
         "\n" + chained("b", 100) + "<g id=\"a\"><use href=\"#b\"/>" + nested(100, "<use href=\"#b\"/>") +
             "</g>",
         "art.svg:4: elements nest more than 256 deep, counting"},
    };
    for (const Case& each : cases) {
        // A fresh Sandbox for each case keeps one broken text from spoiling the next. The explicit
        // std::string is needed because two C strings cannot be joined with +.
        Sandbox box(std::string("bad:\n") + each.yaml, std::string(Sandbox::SHAPES) + each.svg);
        // The Sandbox is built outside the lambda, so the error has to come from place(), when the
        // clip is asked for, and not from handing over the text.
        EXPECT_THAT([&] { box.place("bad"); }, testing::ThrowsMessage<SourceError>(HasSubstr(each.message)))
            << each.yaml;
    }
}

// What drawing programs write and the drawing library reads as meant must not stop an artist.
TEST(Library, TakesWhatDrawingProgramsWrite) {
    // The raw strings end in )svg" because the drawings themselves contain )", as after matrix(1 0
    // 0 1 2 2). The first path packs its numbers as tightly as SVG allows: M10-5.5.5 1 is the
    // point 10,-5.5 followed by .5,1, and in a5 5 0 011 1 the two arc flags 0 and 1 stand directly
    // against the end point 1,1.
    const std::vector<std::string> drawings{
        R"svg(<path d="M10-5.5.5 1l.5.5-1-1zm2 2a5 5 0 011 1 5 5 0 1110 10h1e1v1E+1"/>)svg",
        R"svg(<circle r="9" transform="rotate(30 10 10),translate(5) matrix(1 0 0 1 2 2)"/>)svg",
        R"svg(<circle r="9" stroke-width="4px" stroke-dasharray="4px,6" stroke-linejoin="round"/>)svg",
        R"svg(<rect width="20px" height="10" style="fill: #FFF; stroke-width:3 ;"/>)svg",
        R"svg(<pattern id="p" width="4" height="4"><circle r="1"/></pattern><circle r="9" fill="url(#p)"/>)svg",
        R"svg(<path d="M0,0H9." stroke-linejoin="Bevel" stroke-linecap="inherit" stroke-width="8PX"/>)svg",
        R"svg(<line x1="-9." x2="9." opacity="1."/><use href="#disc" x="40." y="-3.px"/>)svg",
        R"svg(<rect class="st0" width="9" height="9" aria-label="box" enable-background="new" pathLength="4"/>)svg",
        R"svg(<circle r="9" style="fill:#FF0000 !important; stroke-width: 4px /* thin */"/>)svg",
        R"svg(<path d="M0,0H9" style="-ed-look:sharp;vector-effect:none;mix-blend-mode:normal;line-height:1.25"/>)svg",
        R"svg(<rect width="9" height="9" data-name="Layer 1" font-size="medium" style="block-progression:tb"/>)svg",
        R"svg(<rect width="9" height="9" style="font-size:1.5em;background-color:#FFF"/><rect font-size="12PT"/>)svg",
        R"svg(<text font-size="150%">Hi</text><text style="font-size:20PX">Hi</text><text font-size="9mm">Hi</text>)svg",
        R"svg(<rect width="9" height="9" fill="white" stroke="DarkSlateGray" style="stop-color:transparent"/>)svg",
        R"svg(<title>a disc</title><desc>notes</desc><metadata><rdf x="?"/></metadata><ed:view on="1"/>)svg",
        R"svg(<linearGradient id="g" y2="100%"><stop offset="50%"/></linearGradient><circle fill="url(#g)"/>)svg",
    };
    for (const std::string& drawing : drawings) {
        // Wrapping each sample in the group a lets one clip text serve them all, even where a
        // sample has several elements side by side.
        Sandbox box("good:\n  children: [{use: a}]",
                    std::string(Sandbox::SHAPES) + "\n<g id=\"a\">" + drawing + "</g>");
        // This asks just that reading raises no error. What such drawings look like is the
        // business of the tests that compare pixels.
        EXPECT_NO_THROW(box.place("good")) << drawing;
    }
    // The three bytes are the UTF-8 byte order mark that some editors put at the head of a file.
    // Taken as text, they would become part of the first clip's name.
    Sandbox marked("\xEF\xBB\xBFgood: {children: [{use: disc}]}");
    EXPECT_NO_THROW(marked.place("good"));
}

// A drawing program writes paint in a style as often as in attributes, and its own notes beside them.
TEST(Library, PaintInAStyleIsPaintAndADrawingProgramsNotesAreLeftOut) {
    // The three drawings get their paint by different roads: inked from a style on the group round
    // it, filled from a gradient in its own shape's style, and dyed from a gradient on the group
    // round it. The group round inked also says stroke:none, followed by a comment that must not
    // spoil the value.
    Sandbox box(
        "art: {children: [{use: inked, x: 100, y: 100}, {use: filled, x: 300, y: 100},\n"
        "                 {use: dyed, x: 500, y: 100}]}",
        R"svg(<g style="fill:#00F; stroke:none /* no ink */"><g id="inked" ed:label="a"><title>t</title>
                        <circle r="40" style="stroke-width:4 !important; -ed-look:sharp"/></g></g>
                      <linearGradient id="green"><stop stop-color="#0F0"/></linearGradient>
                      <g id="filled" data-box="-50 -50 100 100" ed:label="b">
                        <rect x="-40" y="-40" width="80" height="80" style="fill:url(#green)"/></g>
                      <g style="fill:url(#green)"><g id="dyed"><circle r="40"/></g></g>)svg");
    box.place("art");
    const Image& frame = box.rig.draw();
    // Pixels read as alpha, red, green, blue from the top byte down, so opaque #00F is 0xFF0000FF.
    EXPECT_EQ(frame.pixel(100, 100), 0xFF0000FFU);
    // A gradient with a single stop paints that stop's colour throughout, which lets an exact
    // green be expected.
    EXPECT_EQ(frame.pixel(300, 100), 0xFF00FF00U);
    EXPECT_EQ(frame.pixel(500, 100), 0xFF00FF00U)
        << "a gradient round the drawing paints it, as a colour does";
}

// Some drawing programs write every name with a prefix that stands for the SVG namespace, and links under a
// prefix of their own, which the drawing library reads as the plain names. Some write a link both ways, and
// then the plain one counts.
TEST(Library, NamesUnderAPrefixOfTheirNamespaceAreThePlainNames) {
    // Both prefixes are bound by an xmlns attribute on the drawing's own group, so the reader has
    // to go by the namespace and not by a fixed spelling such as xlink.
    Sandbox box(
        "art: {children: [{use: boxed, x: 100, y: 100}, {use: linked, x: 300, y: 100},\n"
        "                 {use: both, x: 500, y: 100}]}",
        std::string(Sandbox::SHAPES) + R"svg(<g id="boxed" xmlns:svg="http://www.w3.org/2000/svg">
                        <svg:rect x="-40" y="-40" width="80" height="80" fill="#0F0"/></g>
                      <g id="linked" xmlns:xl="http://www.w3.org/1999/xlink"><use xl:href="#disc"/></g>
                      <g id="both"><use href="#disc" xlink:href="#ring"/></g>)svg");
    box.place("art");
    const Image& frame = box.rig.draw();
    EXPECT_EQ(frame.pixel(100, 100), 0xFF00FF00U);
    EXPECT_EQ(frame.pixel(300, 100), 0xFFFF0000U);
    // The same red as above, where the disc is the sole link, shows that href was followed and
    // xlink:href passed over.
    EXPECT_EQ(frame.pixel(500, 100), 0xFFFF0000U);
}

// A drawing program sizes type in em against 16 px where nothing round it gives a size, and in points and
// named sizes at 96 to the inch.
TEST(Library, TypeIsSizedAsInADrawingProgram) {
    // The sizes are chosen to meet: 2.5em of 16 px is 40 px, and 30pt at 96 to the inch is 30 * 96
    // / 72 = 40 px. For pt the size sits on a group, so the text must also inherit it.
    Sandbox box(
        "fixed: {children: [{use: px}]}\nrelative: {children: [{use: em}]}\n"
        "printed: {children: [{use: pt}]}\nplain: {children: [{use: sixteen}]}\n"
        "named: {children: [{use: medium}]}",
        R"svg(<g id="px"><text font-size="40">Hi</text></g><g id="em"><text font-size="2.5em">Hi</text></g>
                      <g id="pt"><g font-size="30pt"><text>Hi</text></g></g>
                      <g id="sixteen"><text font-size="16">Hi</text></g><g id="medium"><text font-size="medium">Hi</text></g>)svg");
    const double fixed = box.place("fixed").width();
    // Without this floor, text that failed to appear would have no width in any of the clips, and
    // the comparisons below would still hold.
    EXPECT_GT(fixed, 30);
    // Exact equality is meant: the sizes should come out as the same number before the text is
    // laid out, not merely look alike.
    EXPECT_EQ(box.place("relative").width(), fixed);
    EXPECT_EQ(box.place("printed").width(), fixed);
    // The named size medium stands for 16 px, so it is measured against the clip that says 16
    // outright.
    EXPECT_EQ(box.place("named").width(), box.place("plain").width());
}

// Both texts hold a fault, a use of a missing drawing and elements left open, yet good needs
// neither. Reading everything at once would make place() throw here.
TEST(Library, ReadsOnlyWhatIsNeeded) {
    Sandbox box("good: {children: [{box: [0, 0, 5, 5]}]}\nbad: {children: [{use: nothing}]}",
                "<g id=\"torn\"><path>");
    EXPECT_EQ(box.place("good").width(), 5);
}

// Every place that uses a drawing in the same paint shares one cut of it, and so one set of bitmaps.
TEST(Library, ADrawingUsedInManyPlacesIsCutOnce) {
    // The two differ in position alone, which belongs to the clip's child and must not cause a
    // second cut.
    Sandbox box("one: {children: [{use: disc}]}\ntwo: {children: [{use: disc, x: 9}]}");
    Library& library = runtime().library;
    // The name must exist, since what find() returns is dereferenced unchecked. Names are looked
    // up with the t/ in front, as they also appear in error messages.
    const auto artOf = [&](const char* name) {
        return library.clip(*library.find(name))->children.front().art.start;
    };
    EXPECT_EQ(artOf("t/one"), artOf("t/two"));
}

TEST(Library, DrawingsInheritPaintAndGetTheirShade) {
    // The ball takes its stroke from the group round it in the file and its fill, through
    // currentColor, from the clip. The cloth given by user, #0F0, must replace the default #00F on
    // its way down through pair.
    Sandbox box(
        R"(
pair:
  params: {cloth: "#00F"}
  children: [{use: ball, color: $cloth, x: 100, y: 100}]
user: {children: [{use: pair, with: {cloth: "#0F0"}}]}
block: {children: [{use: square, x: 300, y: 100}]}
)",
        R"(<g stroke="#F00" stroke-width="10"><g id="ball"><circle r="50" fill="currentColor" data-shade="20 0"/></g></g>
           <g id="square"><path d="M-50-50H50V50H-50Z" fill="#0F0" data-shade="20 0"/></g>)");
    // Half of the 10 wide stroke lies outside the circle of radius 50, so the drawing reaches 55
    // from its centre at 100: it starts at 45 and is 110 wide.
    const Rect bounds = box.place("user").bounds();
    EXPECT_NEAR(bounds.x, 45, 1);
    EXPECT_NEAR(bounds.width, 110, 2);
    const Image& frame = box.rig.draw();
    EXPECT_EQ(frame.pixel(70, 100), 0xFF00FF00);
    // 50 from the centre is the middle of the stroke, which covers 45 to 55.
    EXPECT_EQ(frame.pixel(150, 100), 0xFFFF0000);
    // The shift binds tighter than &, so this takes the green byte. At 38 from the centre the
    // pixel is still fill, inside the stroke, but close enough to the edge for the shade to darken
    // its green from 0xFF.
    EXPECT_LT(frame.pixel(138, 100) >> 8U & 0xFFU, 0xE0U);

    box.place("block");
    // The square runs from 250 to 350, so 300 is its middle, which must keep its full green, and
    // 345 lies 5 inside its right edge, where the shade falls.
    const Image& square = box.rig.draw();
    EXPECT_EQ(square.pixel(300, 100), 0xFF00FF00) << "a path, too, is shaded only along its edge";
    EXPECT_LT(square.pixel(345, 100) >> 8U & 0xFFU, 0xE0U);
}

TEST(Library, PuppetsBlendPosesWearCostumesAndCarryProps) {
    // Nothing but the disc in the hand is drawn, so the centre of the bounds tells where the hand
    // is. The doll gets its bones and poses from base and adds just the costume.
    Sandbox box(R"(
base:
  bones: {hip: {}, hand: {parent: hip, at: [100, 0]}}
  poses: {stand: {}, turn: {hip: 180}}
doll: {like: base, costumes: {glove: {hand: disc}}}
act:
  frames: 9
  children:
    - name: doll
      puppet: doll
      costume: glove
      keys: {5: {pose: turn, ease: linear}, 9: {costume: none, hold: {hand: {use: disc, x: 20, upright: true}}}}
)");
    Clip& act = box.place("act");
    // Halfway from frame 1 to frame 5 the linear ease has turned the hip 90 degrees, taking the
    // hand from 100,0 to 0,100. By frame 5 it is at -100,0. At frame 9 the glove is off and the
    // held disc sits 20 to the right of the hand, at -80: upright keeps that offset from turning,
    // or it would be at -120. The first pair spells out its type so that the bare braces after it
    // can follow.
    for (const auto& [frame, hand] :
         {std::pair{1, Point{100, 0}}, {3, {0, 100}}, {5, {-100, 0}}, {9, {-80, 0}}}) {
        act.gotoAndStop(frame);
        EXPECT_NEAR(act.bounds().center().x, hand.x, 1) << frame;
        EXPECT_NEAR(act.bounds().center().y, hand.y, 1) << frame;
    }
}

// The puppet keeps its own parts: one taken off behind its back is a plain error when it next acts, not a
// part used after it is gone.
TEST(Library, APuppetPartTakenOffByAnotherIsAnErrorNotADanglingPart) {
    // The hip is the one bone with art, so the child taken off below is its part.
    Sandbox box(R"(
doll: {bones: {hip: {art: disc}}, poses: {stand: {}, turn: {hip: 90}}}
act:
  frames: 5
  children: [{name: doll, puppet: doll, keys: {5: {pose: turn}}}]
)");
    Clip& act = box.place("act");
    auto& doll = act.childAs<Puppet>("doll");
    doll.removeChild(doll.childAt(0));
    // The sweep comes before act() so that the part is let go first. Without it, the puppet might
    // meet a part that is detached but still there, which is the easier case.
    runtime().sweep();
    // The puppet is made to act directly, at the frame whose key turns the hip, so the throw is
    // caught here and not in the middle of a tick.
    EXPECT_THROW(doll.act(5), std::logic_error);
}

// Parts are dressed again only when their art or its colours change, whichever look the colours come from.
TEST(Library, PuppetsRecolourTheirPartsAsCostumesComeAndGo) {
    // The ball is filled with currentColor, so its look depends wholly on the colour that the
    // puppet's paint or a costume hands down.
    Sandbox box(R"(
doll:
  paint: {color: "#00F"}
  bones: {hip: {art: ball}}
  costumes: {green: {hip: {color: "#0F0"}}, blue: {hip: {color: "#00F"}}}
act:
  frames: 9
  children:
    - name: doll
      puppet: doll
      x: 100
      y: 100
      keys: {3: {costume: green}, 5: {costume: blue}, 7: {costume: green}, 9: {costume: none}}
)",
                R"(<g id="ball"><circle r="50" fill="currentColor"/></g>)");
    Clip& act = box.place("act");
    // Blue comes from the puppet's paint at frames 1 and 9 but from a costume at frame 5. Going
    // through green in between means that a part left undressed at any step shows the wrong colour
    // at once.
    for (const auto& [frame, colour] : {std::pair{1, 0xFF0000FFU},
                                        {3, 0xFF00FF00U},
                                        {5, 0xFF0000FFU},
                                        {7, 0xFF00FF00U},
                                        {9, 0xFF0000FFU}}) {
        act.gotoAndStop(frame);
        EXPECT_EQ(box.rig.draw().pixel(100, 100), colour) << frame;
    }
}

// An actor shown smaller than drawn can be inked more heavily, and the line it is given wins over the
// puppet's own but not over what a bone or a costume says.
TEST(Library, AnActorsLineThickensTheOutlinesItsPartsInherit) {
    // The hoop names a stroke colour but no width, which leaves the width open to be handed down.
    // The order under test is the costume's 1 over the actor's 20 over the puppet's 2.
    Sandbox box(R"(
doll:
  paint: {line: "2"}
  bones: {hip: {art: hoop}}
  costumes: {fine: {hip: {line: "1"}}}
act:
  frames: 2
  children:
    - {name: plain, puppet: doll, x: 100, y: 100}
    - {name: heavy, puppet: doll, line: "20", x: 300, y: 100, keys: {2: {costume: fine}}}
)",
                R"(<g id="hoop" stroke="#00F"><circle r="40" fill="none"/></g>)");
    Clip& act = box.place("act");
    const Image& frame = box.rig.draw();
    EXPECT_EQ(frame.pixel(300 + 47, 100), 0xFF0000FFU) << "the heavy line reaches 10 beyond the circle";
    EXPECT_EQ(frame.pixel(300 + 40, 100), 0xFF0000FFU);
    EXPECT_NE(frame.pixel(100 + 47, 100), 0xFF0000FFU) << "the other actor keeps the puppet's line";
    // A line this thin on a curve need not fill the whole pixel, so a near match is accepted where
    // the heavy line could be held to the exact colour.
    EXPECT_LT(channelGap(frame.pixel(100 + 40, 100), 0xFF0000FFU), 16) << "which still draws it";
    act.gotoAndStop(2);
    EXPECT_NE(box.rig.draw().pixel(300 + 47, 100), 0xFF0000FFU) << "a costume's own line wins";
}

// A scene that is gone takes what was read for it along once the scene after it has also started, but what
// was carried off from it keeps what it needs.
TEST(Library, WhatNobodyHoldsIsLetGoAndWhatIsCarriedOffKeepsItsDefinition) {
    Sandbox box(R"(
doll: {bones: {hip: {art: disc}}}
scene:
  children:
    - {name: doll, puppet: doll, x: 100}
    - {name: swing, use: ring, sway: {y: 3, period: 12}}
    - {children: [{use: disc}]}
)");
    Library& library = runtime().library;
    // Stands in for scene changes: the library is told to forget once for each scene that starts.
    const auto scenesStart = [&](int count) {
        for (int i = 0; i < count; ++i) library.forgetUnused();
    };
    // The entry stays usable after its definition has been let go, as the second call of clip()
    // with it below relies on.
    const Library::Entry& entry = *library.find("t/scene");
    // A weak pointer watches without holding. What clip() returns is dropped at the end of this
    // statement, so from here on the library alone can keep the definition alive.
    std::weak_ptr<const ClipDef> read = library.clip(entry);
    scenesStart(2);
    EXPECT_FALSE(read.expired()) << "what the scene before asked for stays";
    // The third start is the one that lets go, two having kept it. That is why the checks further
    // down also use three: fewer would prove nothing about who holds the definition.
    scenesStart(1);
    EXPECT_TRUE(read.expired()) << "nobody held it";

    Clip& scene = box.place("scene");
    // The first definition has expired, so the watch must be set again on the one the placed clip
    // is playing. The comparison of pointers below confirms that they are the same.
    read = library.clip(entry);
    scenesStart(3);
    // An ASSERT, because the lock() in the next check would give a null pointer if the definition
    // were gone.
    ASSERT_FALSE(read.expired()) << "the clip playing it holds it";
    EXPECT_EQ(scene.definition(), read.lock().get());

    Container& stage = runtime().stage();
    DisplayObject& doll = scene.child("doll");
    DisplayObject& swing = scene.child("swing");
    // The two are moved to the stage before the scene is taken off it, so they are no longer its
    // children when it is swept away.
    stage.addChild(doll);
    stage.addChild(swing);
    scene.removeFromParent();
    runtime().sweep();
    // The scene itself is gone by now, so whatever still keeps the definition must be one of the
    // two parts carried off.
    scenesStart(3);
    EXPECT_FALSE(read.expired()) << "the puppet's acting is part of it";
    // Copied before the tick, as the same field is read again afterwards to see whether it moved.
    const double swung = swing.swing.y;
    box.tick(4);
    EXPECT_NE(swing.swing.y, swung) << "it still sways";
    // The cast is unchecked and rests on the child named doll being declared with puppet: in the
    // text above.
    static_cast<Puppet&>(doll).act(1);
    EXPECT_EQ(doll.bounds().width, 100) << "it still acts";

    // Both holders have to go, and the sweep must run before the library is asked to forget, since
    // a part still waiting to be swept could go on holding the definition.
    doll.removeFromParent();
    swing.removeFromParent();
    runtime().sweep();
    scenesStart(3);
    EXPECT_TRUE(read.expired());
    // Letting go must not lose the clip for good: its text is still known, so placing it by name
    // reads a new definition.
    EXPECT_NE(box.place("scene").definition(), nullptr) << "it is read again when asked for";
}

}  // namespace
}  // namespace fizzwick
