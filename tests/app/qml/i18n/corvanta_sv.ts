<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Test texts only: one Swedish line that the views test looks for. -->
<TS version="2.1" language="sv">
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Wallet loading...</source>
        <translation>Plånboken laddas...</translation>
    </message>
</context>
</TS>
