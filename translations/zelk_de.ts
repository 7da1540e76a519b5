<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Zelk</name>
    <message>
        <source>Copy</source>
        <comment>The one item of the result's context menu</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>A flag's tooltip: %1 country, %2 currency code, %3 amount</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A flag's tooltip when the amount cannot be converted: %1 country, %2 currency code</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ctrl+Down: next currency</source>
        <comment>Tooltip line: the key that chooses the next currency</comment>
        <translation>Strg+Herunter: nächste Währung</translation>
    </message>
    <message>
        <source>Ctrl+Up: previous currency</source>
        <comment>Tooltip line: the key that chooses the previous currency</comment>
        <translation>Strg+Hoch: vorherige Währung</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>Country name</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>Country name</comment>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>Country name</comment>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>Country name</comment>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>France</source>
        <comment>Country name</comment>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Ireland</source>
        <comment>Country name</comment>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <comment>Country name</comment>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>Country name</comment>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Austria</source>
        <comment>Country name</comment>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>Country name</comment>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>Country name</comment>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>Amount in euro</source>
        <comment>Accessible name of the euro amount field</comment>
        <translation>Betrag in Euro</translation>
    </message>
    <message>
        <source>Amount in national currency</source>
        <comment>Accessible name of the national amount field</comment>
        <translation>Betrag in Landeswährung</translation>
    </message>
    <message>
        <source>Flags</source>
        <comment>Accessible name of the picture of the eleven flags</comment>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>Euro entry</source>
        <comment>Accessible name of the euro-sign button, which switches to euro entry</comment>
        <translation>Euro-Eingabe</translation>
    </message>
    <message>
        <source>Result in national currency</source>
        <comment>Accessible description of the national result</comment>
        <translation>Ergebnis in Landeswährung</translation>
    </message>
    <message>
        <source>Currency code</source>
        <comment>Accessible description of the currency code, which switches to national entry</comment>
        <translation>Währungscode</translation>
    </message>
    <message>
        <source>Result in euro</source>
        <comment>Accessible description of the euro result</comment>
        <translation>Ergebnis in Euro</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>Accessible description of the contact line</comment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Banknotes and coins: %1</source>
        <comment>A flag's tooltip line on exchanging old cash: %1 the status, for notes and coins alike</comment>
        <translation>Banknoten und Münzen: %1</translation>
    </message>
    <message>
        <source>Banknotes: %1</source>
        <comment>A flag's tooltip line: %1 the status of the banknotes</comment>
        <translation>Banknoten: %1</translation>
    </message>
    <message>
        <source>coins: %1</source>
        <comment>Continues the line after the banknotes: %1 the status of the coins</comment>
        <translation>Münzen: %1</translation>
    </message>
    <message>
        <source>exchanged without time limit by %1</source>
        <comment>Exchange status: %1 the national central bank's name</comment>
        <translation>unbefristet umtauschbar bei %1</translation>
    </message>
    <message>
        <source>exchanged until %1 by %2</source>
        <comment>Exchange status: %1 the last day, %2 the national central bank's name</comment>
        <translation>umtauschbar bis %1 bei %2</translation>
    </message>
    <message>
        <source>exchange ended on %1</source>
        <comment>Exchange status: %1 the last day, which has passed</comment>
        <translation>Umtausch endete am %1</translation>
    </message>
    <message>
        <source>not for cash obtained in trade after %1</source>
        <comment>Ends the exchange line: %1 the day after which cash obtained in trade is refused</comment>
        <translation>nicht für nach dem %1 im Handel erworbenes Bargeld</translation>
    </message>
    <message>
        <source>%1 January %2</source>
        <comment>A date: %1 the day, %2 the year (January)</comment>
        <translation>%1. Januar %2</translation>
    </message>
    <message>
        <source>%1 February %2</source>
        <comment>A date: %1 the day, %2 the year (February)</comment>
        <translation>%1. Februar %2</translation>
    </message>
    <message>
        <source>%1 March %2</source>
        <comment>A date: %1 the day, %2 the year (March)</comment>
        <translation>%1. März %2</translation>
    </message>
    <message>
        <source>%1 April %2</source>
        <comment>A date: %1 the day, %2 the year (April)</comment>
        <translation>%1. April %2</translation>
    </message>
    <message>
        <source>%1 May %2</source>
        <comment>A date: %1 the day, %2 the year (May)</comment>
        <translation>%1. Mai %2</translation>
    </message>
    <message>
        <source>%1 June %2</source>
        <comment>A date: %1 the day, %2 the year (June)</comment>
        <translation>%1. Juni %2</translation>
    </message>
    <message>
        <source>%1 July %2</source>
        <comment>A date: %1 the day, %2 the year (July)</comment>
        <translation>%1. Juli %2</translation>
    </message>
    <message>
        <source>%1 August %2</source>
        <comment>A date: %1 the day, %2 the year (August)</comment>
        <translation>%1. August %2</translation>
    </message>
    <message>
        <source>%1 September %2</source>
        <comment>A date: %1 the day, %2 the year (September)</comment>
        <translation>%1. September %2</translation>
    </message>
    <message>
        <source>%1 October %2</source>
        <comment>A date: %1 the day, %2 the year (October)</comment>
        <translation>%1. Oktober %2</translation>
    </message>
    <message>
        <source>%1 November %2</source>
        <comment>A date: %1 the day, %2 the year (November)</comment>
        <translation>%1. November %2</translation>
    </message>
    <message>
        <source>%1 December %2</source>
        <comment>A date: %1 the day, %2 the year (December)</comment>
        <translation>%1. Dezember %2</translation>
    </message>
    <message>
        <source>%1 by the regulation: rate %2, %3</source>
        <comment>A result's tooltip: %1 amount and currency code by Council Regulation (EC) No 1103/97, %2 official rate, %3 rounding rule</comment>
        <translation>%1 nach der Verordnung: Kurs %2, %3</translation>
    </message>
    <message>
        <source>%1 by the regulation (differs): rate %2, %3</source>
        <comment>The same when the window's result is another figure</comment>
        <translation>%1 nach der Verordnung (abweichend): Kurs %2, %3</translation>
    </message>
    <message>
        <source>rounded to the cent</source>
        <comment>Rounding rule of a result's tooltip: euro amounts</comment>
        <translation>auf den Cent gerundet</translation>
    </message>
    <message>
        <source>rounded to the hundredth</source>
        <comment>Rounding rule of a result's tooltip: currencies with a sub-unit (pfennig, centime, penny, cent, groschen, penni)</comment>
        <translation>auf das Hundertstel gerundet</translation>
    </message>
    <message>
        <source>rounded to the whole lira</source>
        <comment>Rounding rule of a result's tooltip: Italian lira</comment>
        <translation>auf die ganze Lira gerundet</translation>
    </message>
    <message>
        <source>rounded to the whole peseta</source>
        <comment>Rounding rule of a result's tooltip: Spanish peseta</comment>
        <translation>auf die ganze Peseta gerundet</translation>
    </message>
    <message>
        <source>rounded to the whole escudo</source>
        <comment>Rounding rule of a result's tooltip: Portuguese escudo</comment>
        <translation>auf den ganzen Escudo gerundet</translation>
    </message>
    <message>
        <source>rounded to the whole franc</source>
        <comment>Rounding rule of a result's tooltip: Belgian and Luxembourg franc</comment>
        <translation>auf den ganzen Franken gerundet</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <comment>The web page's control that moves the converter into a window that stays on top</comment>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Keep the converter on top of other windows</source>
        <comment>The tooltip of that control</comment>
        <translation>Den Umrechner über allen anderen Fenstern halten</translation>
    </message>
    <message>
        <source>Back into the page</source>
        <comment>The same control while the converter is in its window on top: its name</comment>
        <translation>Zurück in die Seite</translation>
    </message>
    <message>
        <source>Put the converter back into the page</source>
        <comment>Its tooltip then</comment>
        <translation>Den Umrechner zurück in die Seite holen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <comment>What a screen reader offers to do with a button or with the currency code</comment>
        <translation>Drücken</translation>
    </message>
</context>
</TS>
