/*
 * Supplies the wording of the do-not-sell screen and its button in eleven languages, and joins the
 * description from its pieces. A caller picks a row of the constant table with PrivacyTextsIn,
 * then reads its fields as they are or asks Description for the sentence with both links. Rows are
 * filled by position, so a new row must follow the field order of PrivacyTexts; as all fields are
 * string views, the compiler accepts two that are swapped. The rows last for the whole run, so
 * references to them stay valid.
 */
#include "services/privacy_texts.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "platform/services.hpp"
#include "platform/settings.hpp"

namespace dizava {
namespace {

/// English comes last.
constexpr PrivacyTexts table[] = {
    {"cs", "Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Neprodávat/sdílet/cílit na mé osobní údaje",
     "Kliknutím na tlačítko „Přijmout a pokračovat“ souhlasíte s tím, že jste si přečetli naše ",
     "Podmínky používání", " a ", "Osobní údaje", " a souhlasíte s nimi.", "Nastavení soukromí"},
    {"fr", "Bienvenue !", "ACCEPTER ET CONTINUER",
     "Ne pas vendre/partager/cibler mes informations personnelles",
     "En touchant Accepter et continuer, vous confirmez que vous avez lu et que vous acceptez nos ",
     "conditions d’utilisation", " et notre ", "politique de confidentialité.", "",
     "Paramètres de confidentialité"},
    {"de", "Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN",
     "Meine persönlichen Informationen nicht verkaufen/teilen/zielen",
     "Indem du auf „Akzeptieren und fortfahren“ tippst, bestätigst du, dass du unsere ",
     "Nutzungsbedingungen", " und ", "Datenschutzerklärung", " akzeptierst.", "Datenschutzeinstellungen"},
    {"id", "Selamat datang!", "TERIMA DAN LANJUTKAN",
     "Jangan menjual/membagikan/menarget informasi pribadi saya",
     "Dengan menekan tombol Terima dan Lanjutkan, Anda mengonfirmasi bahwa Anda telah meninjau dan menerima ",
     "Syarat Penggunaan", " dan ", "Kebijakan Privasi.", "", "Pengaturan Privasi"},
    {"it", "Ti diamo il benvenuto!", "ACCETTA E CONTINUA",
     "Non vendere/condividere/mirare le mie informazioni personali",
     "Toccando Accetta e Continua, confermi di aver letto e accettato le nostre ", "Condizioni di Utilizzo",
     " e ", "Normativa sulla Privacy.", "", "Impostazioni privacy"},
    {"pl", "Witaj!", "ZAAKCEPTUJ I KONTYNUUJ",
     "Nie sprzedawać/dzielić się/docierać do moich danych osobowych",
     "Naciskając przycisk Zaakceptuj i kontynuuj, potwierdzasz, że znasz i wyrażasz zgodę na nasze ",
     "Warunki użytkowania", " oraz ", "Politykę prywatności.", "", "Ustawienia prywatności"},
    {"pt", "Bem-vindo!", "ACEITAR E CONTINUAR",
     "Não vender/compartilhar/direcionar minhas informações pessoais",
     "Ao clicar em Aceitar e Continuar, você confirma que leu e aceitou nossos ", "Termos de Uso", " e ",
     "Política de Privacidade.", "", "Configurações de privacidade"},
    {"ru", "Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ",
     "Не продавать/разглашать/нацеливать мои личные данные",
     "Нажав принять и продолжить, вы подтверждаете что ознакомились и согласились с нашими ",
     "Условиями использования", " и ", "Политикой конфиденциальности.", "", "Настройки конфиденциальности"},
    {"es", "¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR",
     "No vender/compartir/dirigir mi información personal",
     "Al tocar Aceptar y continuar, confirmas que leíste y aceptaste nuestros ", "Términos de uso",
     " y nuestra ", "Política de privacidad.", "", "Configuración de privacidad"},
    {"vi", "Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC", "Không bán/chia sẻ/nhắm mục tiêu thông tin cá nhân của tôi",
     "Bằng cách nhấn vào Chấp nhận và Tiếp tục, bạn xác nhận rằng mình đã xem và chấp nhận ",
     "Điều khoản Sử dụng", " và ", "Chính sách Bảo mật", " của chúng tôi.", "Cài đặt quyền riêng tư "},
    {"en", "Welcome!", "ACCEPT AND CONTINUE", "Do not sell/share/target my personal information",
     "By tapping Accept and Continue, you are confirming that you reviewed and accepted our ", "Terms of Use",
     " and ", "Privacy Policy", "", "Privacy Settings"},
};

// The address is read from the settings on each call. Address and label go in unescaped, so a
// label in the table must not contain markup of its own.
std::string Link(const char* urlSetting, std::string_view label) {
    return fmt::format("<link=\"{}\"><color=#E54C5D>{}</color></link>", Service<Settings>().Get(urlSetting),
                       label);
}

}  // namespace

// Nothing is added between the five pieces, so the spaces belong to the strings: German ends first
// with "unsere ", then come the link Nutzungsbedingungen, " und ", the link Datenschutzerklärung
// and " akzeptierst.". Where the sentence ends with the second link, last is empty.
std::string PrivacyTexts::Description() const {
    return fmt::format("{}{}{}{}{}", first, Link("terms_url", termsLabel), middle,
                       Link("privacy_policy_url", privacyLabel), last);
}

const PrivacyTexts& PrivacyTextsIn(std::string_view language) {
    // The search leaves out the last row, so a miss returns the end of the range, which is a real
    // row and can be dereferenced: "ja" matches none of the first ten and lands on English, as
    // does "en" itself. Codes must match exactly, so "de-AT" gives English too. A row added after
    // English would become the fallback.
    return *std::ranges::find(std::begin(table), std::end(table) - 1, language, &PrivacyTexts::language);
}

}  // namespace dizava
