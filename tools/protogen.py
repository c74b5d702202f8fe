#!/usr/bin/env python3
"""Generates the protocol's C++ classes from the schema, whose language src/protocol/schema/README.md describes."""

import argparse
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

DEFAULT_SCHEMA = Path(__file__).resolve().parent.parent / "src" / "protocol" / "schema"

# Schema type: C++ type, initialiser, bytes on the wire when empty.
BASIC_TYPES = {
    "i32": ("int", " = 0", 4),
    "i64": ("std::int64_t", " = 0", 8),
    "f32": ("float", " = 0", 4),
    "str": ("std::string", "", 4),
    "blob": ("std::vector<std::uint8_t>", "", 4),
    "vec<i32>": ("std::vector<int>", "", 4),
    "vec<str>": ("std::vector<std::string>", "", 4),
}
# A field of one of these names would hide a member that its class already has.
RECORD_MEMBERS = {"encode", "decode", "tostring", "visitFields", "visitor"}
MESSAGE_MEMBERS = RECORD_MEMBERS | {"type", "id", "reserved", "key", "build", "PacketName"}
MAX_KEY_PART = 0x7FFF

NAME = r"[A-Za-z]\w*"
RECORD_HEAD = re.compile(rf"record ({NAME})")
MESSAGE_HEAD = re.compile(rf"(\d+)/(\d+) ({NAME})(?: \((unhandled|to server)\))?")
FIELD_GROUP = re.compile(rf"(secret )?({NAME}|vec<{NAME}>) (.+)")
UNUSED = re.compile(r"unused(\d+)(?:\.\.(\d+))?")


class SchemaError(Exception):
    def __init__(self, place, text):
        super().__init__(f"{place}: error: {text}")


@dataclass
class Field:
    place: str
    type: str
    name: str
    secret: bool
    comment: str = ""

    @property
    def is_vector(self):
        return self.type.startswith("vec<")

    @property
    def record(self):
        """The name of the record that the field holds, singly or in a vector; None for a basic type."""
        if self.type in BASIC_TYPES:
            return None
        return self.type[len("vec<"):-1] if self.is_vector else self.type


@dataclass
class Class:
    place: str
    area: str  # the schema file without its extension, such as "messages/Bag"
    name: str
    key: tuple = None  # (type, id); None for a record
    to_server: bool = False
    handled: bool = False
    comments: list = field(default_factory=list)
    fields: list = field(default_factory=list)


# Reading


def parse_head(place, area, text):
    if area.startswith("records/"):
        match = RECORD_HEAD.fullmatch(text)
        if not match:
            raise SchemaError(place, f"expected 'record NAME', found '{text}'")
        return Class(place, area, match[1])

    match = MESSAGE_HEAD.fullmatch(text)
    if not match:
        raise SchemaError(place, f"expected 'TYPE/ID NAME', found '{text}'")
    key, name, mark = (int(match[1]), int(match[2])), match[3], match[4]
    if max(key) > MAX_KEY_PART:
        raise SchemaError(place, f"a type or id above {MAX_KEY_PART} does not fit the key")
    to_server = name.startswith("req_") or mark == "to server"
    return Class(place, area, name, key, to_server, handled=not to_server and mark != "unhandled")


def expand_name(place, text, position):
    """The field names that `text` stands for, the first of which is field number `position`."""
    unused = UNUSED.fullmatch(text)
    if not unused:
        if not re.fullmatch(NAME, text):
            raise SchemaError(place, f"'{text}' is not a field name")
        return [text]
    first, last = int(unused[1]), int(unused[2] or unused[1])
    if first != position or last < first:
        raise SchemaError(place, f"'{text}' stands at position {position}")
    return [f"unused{number}" for number in range(first, last + 1)]


def parse_fields(place, text, owner):
    for group in text.split(";"):
        match = FIELD_GROUP.fullmatch(group.strip())
        if not match:
            raise SchemaError(place, f"expected 'TYPE NAME, ...', found '{group.strip()}'")
        for item in match[3].split(","):
            for name in expand_name(place, item.strip(), len(owner.fields) + 1):
                owner.fields.append(Field(place, match[2], name, secret=bool(match[1])))


def parse_file(path, area):
    classes, comments = [], []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        place = f"{path}:{number}"
        code, _, comment = (part.strip() for part in line.partition("#"))
        if not code:
            comments = comments + [comment] if comment else []
        elif line[0].isspace():
            if not classes:
                raise SchemaError(place, "fields before the first class")
            parse_fields(place, code, classes[-1])
            classes[-1].fields[-1].comment = comment
        else:
            head, _, fields = code.partition(":")
            classes.append(parse_head(place, area, head))
            classes[-1].comments = comments + [comment] if comment else comments
            comments = []
            if fields:
                parse_fields(place, fields, classes[-1])
    return classes


def check_fields(owner, records):
    if not owner.key and not owner.fields:
        raise SchemaError(owner.place, f"record '{owner.name}' has no fields")
    taken = set(MESSAGE_MEMBERS if owner.key else RECORD_MEMBERS)
    for member in owner.fields:
        if member.name in taken:
            raise SchemaError(member.place, f"'{owner.name}' already has a member '{member.name}'")
        taken.add(member.name)
        if member.record and member.record not in records:
            raise SchemaError(member.place, f"unknown type '{member.type}'")
        if member.record and not owner.key:
            raise SchemaError(member.place, "a record cannot hold a record")
        if member.secret and member.type != "str":
            raise SchemaError(member.place, "only a str can be secret")


def check(classes):
    records = {each.name for each in classes if not each.key}
    names, keys = {}, {}
    for each in classes:
        first = names.setdefault(each.name, each)
        if first is not each:
            raise SchemaError(each.place, f"'{each.name}' is already declared at {first.place}")
        if each.to_server or each.handled:
            first = keys.setdefault((each.to_server, each.key), each)
            if first is not each:
                raise SchemaError(each.place, f"the receiver could not tell '{each.name}' from '{first.name}'")
        check_fields(each, records)


def read_schema(folder):
    """The classes of each area, in the order of their declaration."""
    areas = {}
    for kind in ("records", "messages"):
        for path in sorted((folder / kind).glob("*.schema")):
            area = f"{kind}/{path.stem}"
            areas[area] = parse_file(path, area)
    check(all_classes(areas))
    return areas


def all_classes(areas):
    return [each for classes in areas.values() for each in classes]


# Writing. Headers hold declarations only: they are included all over the game.


def member_line(member):
    if member.record:
        declaration = f"std::vector<{member.record}>" if member.is_vector else member.record
        initialiser = ""
    else:
        declaration, initialiser, _ = BASIC_TYPES[member.type]
    comment = f"  ///< {member.comment}" if member.comment else ""
    return f"  {declaration} {member.name}{initialiser};{comment}"


def declare_record(record):
    size = sum(BASIC_TYPES[member.type][2] for member in record.fields)
    return [
        f"struct {record.name} {{",
        f"  static constexpr int kMinWireSize = {size};",
        "  void encode(ByteArray& out) const;",
        "  void decode(ByteArray& in);",
        "  std::string tostring() const;",
        "  void visitFields(FieldVisitor& visitor);",
    ]


def declare_message(message):
    type_, id_ = message.key
    lines = [
        f"struct {message.name} final : Message {{",
        f"  static constexpr int kType = {type_}, kId = {id_}, kKey = {type_ << 16 | id_};",
        f"  {message.name}();",
    ]
    if message.fields:
        lines.append("  void visitFields(FieldVisitor& visitor) override;")
    return lines


def header(area, classes, record_areas):
    lines = ["#pragma once", "", "#include <cstdint>", "#include <string>", "#include <vector>", ""]
    if area.startswith("records/"):
        lines += ["class ByteArray;", "class FieldVisitor;"]
    else:
        used = {record_areas[member.record] for each in classes for member in each.fields if member.record}
        lines += [f'#include "protocol/{name}.h"' for name in ["Message", *sorted(used)]]
    for each in classes:
        lines += ["", *(f"/// {comment}" for comment in each.comments)]
        lines += declare_message(each) if each.key else declare_record(each)
        if each.fields:
            lines += ["", *map(member_line, each.fields)]
        lines.append("};")
    return lines


def visit_line(member, owner="self."):
    if member.record:
        call = "records" if member.is_vector else "record"
    else:
        call = "secret" if member.secret else "field"
    return f'  visitor.{call}("{member.name}", {owner}{member.name});'


NUMBER_TYPES = {"i32", "i64", "f32"}


# The shortest text that a writer copies whole, as the bytes that a string always holds, when the fields after it
# write over what lies past its end.
SHORT_TEXT = 16


def bytes_after(fields, i):
    """The fewest bytes that the fields after field `i` take on the wire; a single record is counted as none."""
    return sum(BASIC_TYPES[member.type][2] if not member.record else 4 * member.is_vector for member in fields[i + 1:])


def record_visit_lines(fields, owner="self."):
    """A record's numbers that follow one another on the wire are shown as one run, whose room a reader checks once. A
    text that at least SHORT_TEXT bytes of fields follow is shown with their number, so that a writer may copy it
    whole."""
    lines, run = [], []

    def end_run():
        if len(run) == 1:
            lines.append(visit_line(run[0], owner))
        elif run:
            names = ", ".join(f'"{member.name}"' for member in run)
            values = ", ".join(f"{owner}{member.name}" for member in run)
            lines.append(f"  codec::numbers(visitor, {{{names}}}, {values});")
        run.clear()

    for i, member in enumerate(fields):
        if member.type in NUMBER_TYPES:
            run.append(member)
            continue
        end_run()
        after = bytes_after(fields, i)
        if member.type == "str" and not member.secret and after >= SHORT_TEXT:
            lines.append(f'  codec::textFollowedBy<{after}>(visitor, "{member.name}", {owner}{member.name});')
        else:
            lines.append(visit_line(member, owner))
    end_run()
    return lines


def record_fields(records):
    """The records' field lists, which their coders and those of the messages that hold them read and write in place."""
    areas = sorted({each.area for each in records})
    lines = ["#pragma once", "", '#include "protocol/Coders.h"', *(f'#include "protocol/{area}.h"' for area in areas)]
    for each in records:
        lines += [
            "",
            "template <class Visitor>",
            f"[[gnu::always_inline]] inline void fieldsOf({each.name}& self, Visitor& visitor) {{",
            *record_visit_lines(each.fields),
            "}",
        ]
    return lines


# The coders' kind of each basic type.
KINDS = {
    "i32": "I32",
    "i64": "I64",
    "f32": "F32",
    "str": "Text",
    "blob": "Bytes",
    "vec<i32>": "NumberList",
    "vec<str>": "TextList",
}


def layout_field(owner, member):
    place = f"offsetof({owner.name}, {member.name})"
    if member.record:
        kind = "Records" if member.is_vector else "Record"
        return f"    {{codec::Kind::{kind}, {place}, &codec::RecordCoderOf<{member.record}>::kCoder}},"
    return f"    {{codec::Kind::{KINDS[member.type]}, {place}}},"


def layout(each):
    """The message's fields as the coders walk them; numbers that lie side by side in the object as on the wire become
    one part, which the compiler works out from the offsets."""
    name = each.name
    if not each.fields:
        return [f'constinit const codec::Layout {name}_layout{{.className = "{name}"}};']
    return [
        f"constexpr codec::Field {name}_fields[] = {{",
        *(layout_field(each, member) for member in each.fields),
        "};",
        f"constexpr auto {name}_parts = codec::partsOf<codec::partCount({name}_fields)>({name}_fields);",
        f'constinit const codec::Layout {name}_layout = codec::layoutOf("{name}", {name}_parts, {name}_fields);',
    ]


def writes_itself(message):
    """Whether a message has a writer of its own: one that holds more than numbers, which the shared walk would code
    part by part, asking each part's kind. A message of numbers alone is one copy there, with no call."""
    return any(member.type not in NUMBER_TYPES for member in message.fields)


def define_encode(message):
    """The message's own writer, from the same field list as its visitFields, which Message::encode calls through the
    object: the size is counted first and, when the room holds it, the fields are written with no check of their own.
    A room too small goes to the shared walk, which writes the fields that fit and throws where it stops."""
    return [
        f"[[gnu::hot]] void {message.name}_write(const Message& message, ByteArray& out) {{",
        f"  const auto& self = static_cast<const {message.name}&>(message);",
        "  const auto fields = [&self](auto& visitor) {",
        *(f"  {line}" for line in record_visit_lines(message.fields, owner="self.")),
        "  };",
        "  if (!codec::writeInRoom(out, fields)) [[unlikely]] {",
        "    message.encodeByLayout(out);",
        "  }",
        "}",
    ]


def define_message(each):
    """The message's layout, which the shared coders walk, its writer, and the function that shows its fields to a
    visitor, in the same order: the log text and the coders cannot disagree."""
    name = each.name
    lines = ["namespace {", *layout(each)]
    writer = ""
    if writes_itself(each):
        lines += define_encode(each)
        writer = f", {name}_write"
    lines += ["}  // namespace", f"{name}::{name}() : Message(kType, kId, {name}_layout{writer}) {{}}"]
    if each.fields:
        lines += [
            f"void {name}::visitFields(FieldVisitor& visitor) {{",
            *(visit_line(member, owner="") for member in each.fields),
            "}",
        ]
    return lines


def define_record(each):
    """A record's coders, the same visitor, from its one field list in RecordFields.h. A record's size is counted
    first, and when it fits, it is written unchecked."""
    name = each.name
    return [
        f"std::string {name}::tostring() const {{ return codec::text(*this, '[', ']'); }}",
        f"void {name}::encode(ByteArray& out) const {{",
        f"  codec::write(out, [this](auto& visitor) {{ fieldsOf(const_cast<{name}&>(*this), visitor); }});",
        "}",
        f"void {name}::decode(ByteArray& in) {{",
        "  codec::Reader reader(in);",
        "  fieldsOf(*this, reader);",
        "}",
        f"void {name}::visitFields(FieldVisitor& visitor) {{ fieldsOf(*this, visitor); }}",
    ]


def source(area, classes):
    messages = area.startswith("messages/")
    headers = ["Codec.h", "Coders.h", "FieldVisitor.h", *(["Layout.h"] if messages else []), "RecordFields.h"]
    lines = [f'#include "protocol/{area}.h"', ""]
    if messages:
        lines += ["#include <cstddef>", ""]
    lines += [f'#include "protocol/{header}"' for header in headers]
    if messages:
        lines += [
            "",
            "// A message is not of standard layout (it has a base with virtual functions), so the offsets of its",
            "// members are only conditionally supported by the language; GCC and Clang give them, as constants.",
            '#pragma GCC diagnostic ignored "-Winvalid-offsetof"',
        ]
    for each in classes:
        lines += ["", *(define_message(each) if each.key else define_record(each))]
        if each.key:
            lines.append(f"namespace factories {{ Message* new_{each.name}() {{ return new {each.name}; }} }}")
    return lines


def catalogue_row(message):
    direction = "ToServer" if message.to_server else "ToClient"
    return (f'    {{"{message.name}", {message.key[0]}, {message.key[1]}, MessageDirection::{direction}, '
            f"{str(message.handled).lower()}, factories::new_{message.name}}},")


def catalogue(messages):
    return [
        '#include "protocol/Catalogue.h"',
        "",
        "namespace factories {",
        *(f"Message* new_{message.name}();" for message in messages),
        "}  // namespace factories",
        "",
        "static constexpr MessageInfo kMessages[] = {",
        *map(catalogue_row, messages),
        "};",
        "",
        "std::span<const MessageInfo> allMessages() { return kMessages; }",
    ]


def write_if_changed(path, origin, lines):
    text = "\n".join([f"// Generated by tools/protogen.py from src/protocol/schema/{origin}", *lines, ""])
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def generate(areas, out):
    everything = all_classes(areas)
    record_areas = {each.name: each.area for each in everything if not each.key}
    for area, classes in areas.items():
        write_if_changed(out / "protocol" / f"{area}.h", f"{area}.schema", header(area, classes, record_areas))
        write_if_changed(out / "protocol" / f"{area}.cpp", f"{area}.schema", source(area, classes))
    messages = [each for each in everything if each.key]
    write_if_changed(out / "protocol" / "AllMessages.cpp", "messages/", catalogue(messages))
    records = [each for each in everything if not each.key]
    write_if_changed(out / "protocol" / "RecordFields.h", "records/", record_fields(records))


def print_list(areas):
    for each in all_classes(areas):
        print(each.name, *(each.key or ("-", "-")), ",".join(member.type for member in each.fields), sep="\t")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--schema", type=Path, default=DEFAULT_SCHEMA, help="the folder of the schema")
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--out", type=Path, help="write the classes below this folder")
    action.add_argument("--list", action="store_true", help="print name, type, id and field types of every class")
    arguments = parser.parse_args()
    if not arguments.schema.is_dir():
        parser.error(f"{arguments.schema} is not a folder")
    try:
        areas = read_schema(arguments.schema)
    except SchemaError as error:
        sys.exit(str(error))
    if arguments.list:
        print_list(areas)
    else:
        generate(areas, arguments.out)


if __name__ == "__main__":
    main()
