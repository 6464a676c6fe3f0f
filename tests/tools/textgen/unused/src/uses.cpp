// Fills one plain text and one plural text by name.
auto a = TextFilled("greet.hello", {});
auto b = PluralFilled("hints.taken", 2);
