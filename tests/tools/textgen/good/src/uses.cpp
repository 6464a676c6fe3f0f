// Names each text of the catalogue.
auto a = TextFilled("greet.hello", {{"name", "x"}});
auto b = PluralFilled("hints.taken", 2);
auto c = TextOf("greet.bye");
